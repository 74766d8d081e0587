#pragma once

#include "platform/ui/Cadena.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace quorvel {

namespace ui {
class ListaVista;
}

// The list screen of one table: every row of the owner in a list, and one row
// at a time added, changed or deleted with the buttons Agrega (Command1_0),
// Modifica (1), Elimina (2), Grabar (3) and Cancelar (4). A new row gets the
// lowest free number from 1 to the screen's limit when it is saved.
//
// An instance creates its entry controls, places everything, and supplies
// what is its own through the virtual functions below: how rows are read,
// shown, checked, written and deleted. The states differ only in what is
// visible; no control is ever disabled.
class EditorRenglones : public ui::PantallaCadena {
    Q_OBJECT
public:
    enum Estado { EnConsulta, EnSeleccion, EnAlta, EnModificacion };

    // limite: highest row number; patronClave: the list's number pattern
    // ("000", "00000").
    EditorRenglones(int limite, const QString& patronClave, QWidget* parent = nullptr);

    // Load: reads the owner's rows into the list.
    bool Carga() override;

    void Command1_Click(int index);
    // Only Agrega acts on receiving the focus: it sets up EnConsulta.
    void Command1_GotFocus(int index);
    void Agrega();
    void Modifica();
    void Elimina();
    void Grabar();
    void Cancelar();
    void LV1_ItemClick(QTreeWidgetItem* item);
    // Navigation buttons; the default closes the screen without saving.
    virtual void Command2_Click(int index);

    // The state as the visible buttons show it.
    Estado estado() const;

    // Form state.
    qint16 NroActual = 0;
    std::vector<qint16> NroUsado; // 0 .. limite; element 0 unused
    int limite() const { return limite_; }
    QString formatoClave(qint64 numero) const;

    QLabel* LabelTitulo = nullptr;
    ui::ListaVista* LV1 = nullptr;
    QPushButton* Command1[5] = {};
    QPushButton* Command2[2] = {};
    QLabel* LblExplica = nullptr;

protected:
    // Steps of the load that come before everything else.
    virtual void AntesDeCargar() {}
    // Reads the owner's rows and calls AgregaRenglon for each, in order.
    virtual void LeeRenglones() = 0;
    // Appends a list item for a stored row and marks its number as used.
    void AgregaRenglon(qint64 numero, const QStringList& subItems);

    // The controls of the edit area (entry controls, labels, frames).
    virtual QList<QWidget*> CamposEdicion() const = 0;
    virtual void LimpiaCampos() = 0;
    void VerCampos();
    void EscondeCampos();

    // Shows the clicked row in the entry controls. Returns false when the row
    // cannot be read (the instance showed its message): the screen then acts
    // as if Modifica had been pressed.
    virtual bool MuestraRenglon(QTreeWidgetItem* item, qint16 numero) = 0;
    // Checks before saving, in order; the first that fails shows its message
    // and returns false.
    virtual bool Verifica() = 0;
    // Writes row `numero` (adding it when it is not stored) and whatever the
    // instance saves with it. Throws db::DbError when the engine refuses.
    virtual void GrabaRenglon(qint16 numero) = 0;
    // Further work once the row is saved and listed (a parent list opens the
    // list of the saved row's children here).
    virtual void DespuesDeGrabar() {}
    // The texts of the list columns after the number, from the entry controls.
    virtual QStringList TextosLista() const = 0;
    // Deletes row `numero` and the rows that go with it.
    virtual void BorraRenglon(qint16 numero) = 0;
    // Where the focus goes after Agrega (nullptr: the next control of the tab
    // order) and after Modifica.
    virtual QWidget* FocoAlAgregar() const { return nullptr; }
    virtual QWidget* FocoAlModificar() const = 0;
    // Whether the navigation buttons stay visible while a row is changed.
    virtual bool NavegacionConservada() const { return false; }
    // The refusal when every number of the range is in use.
    virtual QString MensajeSinNumeros() const;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PreparaConsulta();
    void MuestraAgrega();
    qint16 NumeroLibre() const;

    int limite_;
    QString patronClave_;
};

} // namespace quorvel

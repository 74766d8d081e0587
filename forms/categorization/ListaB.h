#pragma once

#include "pages/Campo.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"
#include "platform/db/Value.h"
#include "platform/ui/ListaVista.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class MovimientoCampos;
}

// What the list pages of form B share on top of the list editor: rows keyed
// by the establishment (and a sub-list letter) with numbers 1 to 500 shown as
// "00000"; a clicked row is copied from the list, not read again; the first
// field takes the focus after Agrega and Modifica; the navigation buttons
// stay visible while a row is changed and lead to the neighbour pages
// without saving. A page supplies its layout, its columns and its checks.
class ListaB : public EditorRenglones {
    Q_OBJECT
public:
    // One list column after the number, with the entry control it comes from
    // and the table column it is stored in. By the control's kind:
    //   text box    stored trimmed; listed as typed; a Null column lists " "
    //   combo       stored and listed as the chosen item's text
    //   number box  stored as its value; listed with "###,###,##0.000"
    // A field of another kind gives its own four steps.
    struct CampoLista {
        QString columna;
        QWidget* control = nullptr;
        std::function<db::Value()> valor;                // what is stored
        std::function<QString(const db::Value&)> deFila; // list text of a stored value
        std::function<QString()> aLista;                 // list text of the controls
        std::function<void(const QString&)> deLista;     // controls from a list text
    };

    struct ColumnaLista {
        const char* encabezado;
        int ancho; // twips
        ui::Alineacion alineacion = ui::Alineacion::Izquierda;
    };

    // The rows of the owner (into RsTrabajo, count returned), one row by
    // number, and the keys a new row gets besides IdEst and Renglon.
    struct Tabla {
        std::function<qint32()> abreTodas;
        std::function<qint32(qint32)> abreUna;
        std::function<void(db::Recordset&)> clavesExtra;
    };

    void Command2_Click(int index) override;

protected:
    // `edicion` is the edit area (hidden while browsing), `resto` any other
    // piece the page shows always. Buttons: Agrega, Modifica, Elimina,
    // Grabar, Cancelar.
    ListaB(const QString& nombre, const QString& titulo, int anchoTwips, int altoTwips,
           std::span<const Pieza> edicion, const QString (&botones)[5], const QString& explica,
           std::span<const ColumnaLista> columnas, QWidget* parent = nullptr);

    // ---- Configuration --------------------------------------------------------
    void configura(Tabla tabla) { tabla_ = std::move(tabla); }
    void campoLista(CampoLista c);
    void campoLista(const QString& columna, QWidget* control);
    void chequeo(Chequeo c) { chequeos_.append(std::move(c)); }
    // Where the buttons of the list and the list lie, and the navigation.
    void botones(int yLista, int altoBoton, const int (&xBoton)[5], int anchoBoton);
    void lista(const QRect& lugarTwips);
    void explica(const QRect& lugarTwips);
    void navegacion(int y, int ancho, int alto, int x0, int x1, ui::PantallaCadena::Fabrica atras,
                    ui::PantallaCadena::Fabrica adelante);
    // The first field's focus hides Agrega, Modifica and Elimina.
    void ocultaBotonesEnPrimerCampo();
    ui::MovimientoCampos* movimiento() const { return movimiento_; }
    QWidget* primerCampo() const { return primerCampo_; }

    // ---- The list editor's steps ------------------------------------------------
    void LeeRenglones() override;
    QList<QWidget*> CamposEdicion() const override { return edicion_; }
    void LimpiaCampos() override;
    bool MuestraRenglon(QTreeWidgetItem* item, qint16 numero) override;
    bool Verifica() override;
    void GrabaRenglon(qint16 numero) override;
    QStringList TextosLista() const override;
    void BorraRenglon(qint16 numero) override;
    QWidget* FocoAlAgregar() const override { return primerCampo_; }
    QWidget* FocoAlModificar() const override { return primerCampo_; }
    bool NavegacionConservada() const override { return true; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Leaves the page for the neighbour of a navigation button.
    void Navega(int index);

private:
    Tabla tabla_;
    QList<CampoLista> campos_;
    QList<Chequeo> chequeos_;
    QList<QWidget*> edicion_;
    QWidget* primerCampo_ = nullptr;
    bool ocultaEnPrimerCampo_ = false;
    ui::MovimientoCampos* movimiento_ = nullptr;
    ui::PantallaCadena::Fabrica vecinos_[2];
};

} // namespace quorvel

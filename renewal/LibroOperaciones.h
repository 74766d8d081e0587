#pragma once

#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"

#include <QString>

#include <optional>
#include <span>

class QLabel;
class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class DateBox;
}

// What the two lists of the operations book share: the period's rows of
// Registro of the establishment, numbered by the database (Auditoria, shown
// in the third column); the residue of each row, a residue of form E or of
// form E1 by NoIndustrial; the residue, kilos, storage date and container
// fields with their list columns and checks. Each screen places its controls
// (the shared ones under the names IntText1_1, IntText1_2, DateText1_1, Text1
// and Label3_1), then calls PreparaLibro and lists its own fields, columns and
// checks in the order its description gives.
class LibroOperaciones : public EditorRenglones {
    Q_OBJECT
public:
    // The residue row's columns the book uses (Null read as "").
    struct Residuo {
        QString descripcion;
        QString detalle;
        QString categorias;
    };

    // Residue n of the establishment, in DatosRE1 when NoIndustrial is -1,
    // else in Datos (the query procedures, into RsTrabajo); nullopt when it
    // is not declared.
    static std::optional<Residuo> BuscaResiduo(qint64 n);
    // The list's residue text: n as "000", " - " and the residue's Detalle,
    // or "**ERROR RESIDUO***" when it is not declared.
    static QString TextoResiduo(qint64 n, const std::optional<Residuo>& r);

    tallix::TalEdit* IntText1_1() const { return residuo_; }
    tallix::TalEdit* IntText1_2() const { return kilos_; }
    ui::DateBox* DateText1_1() const { return almacen_; }
    QLineEdit* Text1() const { return contenedor_; }
    QLabel* Label3_1() const { return detalle_; }

    // "Identificación del Residuo" loses the focus: its residue is looked up.
    void IntText1_1_LostFocus();

protected:
    explicit LibroOperaciones(QWidget* parent = nullptr);

    // Where a screen of the book differs in its frame.
    struct Libro {
        bool tratados = true;              // rows with a withdrawal date, or without
        std::span<const Pieza> piezas;     // the edit area, its frame first
        const char* primerCampo = nullptr; // the focus on Agrega and Modifica
        int yBotones = 0;
        int yLista = 0;
        int altoLista = 0;
        QString anterior; // the screens of the navigation buttons
        QString siguiente;
    };
    // The table, the list query, the states' variants, the buttons, the list
    // and the help label, and the shared controls' upkeep.
    void PreparaLibro(const Libro& libro);
    // The shared fields and checks, for the screen to place in its order.
    void CampoResiduo();     // IdResiduo
    void CamposAlmacen();    // Kilos, FechaAlmacen, Contenedor, Categoria
    void ColumnaAuditoria(); // "Auditoria", the row's number
    void ColumnasResiduo();  // "Residuo" .. "Categoría"
    Chequeo ChequeoResiduoPositivo() const;
    Chequeo ChequeoKilosPositivos() const;
    // The storage date: empty, no real date, a year after the period.
    QList<Chequeo> ChequeosAlmacen() const;
    // The residue declared and special; the residue found is the one saved.
    QList<Chequeo> ChequeosResiduo();

    // Enter moves on from a number box only when its whole value is not negative.
    QWidget* SiNoNegativo(const tallix::TalEdit* caja, QWidget* destino) const;
    // "01/01/" and the period: a new row's dates.
    QString PrimeroDelPeriodo() const;

    void LimpiaCampos() override;

private:
    tallix::TalEdit* residuo_ = nullptr;
    tallix::TalEdit* kilos_ = nullptr;
    ui::DateBox* almacen_ = nullptr;
    QLineEdit* contenedor_ = nullptr;
    QLabel* detalle_ = nullptr;
    std::optional<Residuo> grabado_; // the residue of the row being saved
};

} // namespace quorvel

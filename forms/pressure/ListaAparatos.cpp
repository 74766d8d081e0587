/*
 * Builds the list page shared by both pressure-vessel screens. The constructor fixes the window
 * and title, then creates one AreaAparato and passes its fields, list columns and checks to the
 * EditorRenglones base. The configured table's rows belong to the current establishment through
 * IdEst and are numbered in IdAparato, up to kMaxAparatos. LimpiaCampos runs the base clearing
 * first and the area's own after it.
 */
#include "forms/pressure/ListaAparatos.h"

#include "app/Module1.h"
#include "forms/pressure/Aparato.h"

namespace quorvel {

ListaAparatos::ListaAparatos(const QString& tabla, const QString& columnaEstado,
                             const QString& titulo_, const QString& explicacion, bool soloLectura,
                             QWidget* parent)
    : EditorRenglones(parent) {
    VentanaFija(this, kAnchoPantalla, kAltoPantalla);
    titulo(titulo_, kAnchoPantalla, 465, 18);
    // The area must exist before the loops below read its fields, columns, checks and controls.
    area_ = std::make_unique<AreaAparato>(this, columnaEstado, soloLectura);

    configura({.base = [] { return M().BaseF.get(); },
               .tabla = tabla,
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("IdAparato"),
               .limite = kMaxAparatos,
               .patron = QStringLiteral("000")});
    for (const Campo& c : area_->Campos())
        campo(c);
    for (const Columna& c : area_->Columnas())
        columna(c);
    // The same checks on both screens: a declared copy that fails them is
    // refused too. None moves the focus.
    for (const Chequeo& c : area_->Chequeos())
        chequeo(c);
    areaEdicion(area_->Controles());
    // Clicking any of the first three headers sorts the list: number, denomination, file number.
    ordenaPorEncabezado({0, 1, 2});

    botones({QStringLiteral("Agrega Aparato"), QStringLiteral("Modifica Aparato"),
             QStringLiteral("Elimina Aparato")},
            2640, 1815, 375, {120, 2040, 3960});
    boton(3, QStringLiteral("Grabar"), {7020, 2640, 1095, 375});
    boton(4, QStringLiteral("Cancelar"), {8220, 2640, 1155, 375});
    lista(120, 3120, 9255, 2475);
    explica(explicacion, 120, 540, 9255, 1995);
}

ListaAparatos::~ListaAparatos() = default;

void ListaAparatos::LimpiaCampos() {
    EditorRenglones::LimpiaCampos();
    area_->Limpia();
}

} // namespace quorvel

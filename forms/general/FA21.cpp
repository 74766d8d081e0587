/*
 * Builds the legal-address page of the company. A table of seventeen box descriptions goes through
 * the shared address-page helpers, and each box is bound to a column of the company row that is
 * opened by the current CUIT. The company name column is filled from RazonSocialActual rather than
 * from a box. The page kind loads the row, runs the checks registered here in order on "Terminar",
 * and saves it; loading ends with the focus on the street.
 */
#include "forms/general/FA21.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/general/Colores.h"
#include "platform/ui/MovimientoCampos.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {

// Each entry gives caption, column, maximum length, caption left and width, box left and width,
// and row. The row goes through FilaY, so row 4 sits at 1150 + 4 * 420 = 2830 twips.
const CasillaDomicilio Casillas[17] = {
    {"2.2.1 Calle", "Calle", 80, 240, 1300, 1600, 5500, 0, AzulItem},
    {"2.2.2 N°", "NRO", 10, 7400, 800, 8250, 1300, 0, AzulItem},
    {"2.2.3 Cuerpo", "Cuerpo", 10, 240, 1300, 1600, 1000, 1, {}},
    {"2.2.4 Piso", "Piso", 10, 2850, 1000, 3900, 1000, 1, {}},
    {"2.2.5 Dpto.", "Dpto", 10, 5150, 1100, 6300, 1000, 1, {}},
    {"2.2.6 Ruta", "Ruta", 80, 240, 1300, 1600, 5000, 2, AzulItem},
    {"2.2.7 Km.", "Km", 10, 6850, 1200, 8100, 1300, 2, AzulItem},
    {"2.2.8 Localidad", "Localidad", 80, 240, 1600, 1900, 4700, 3, RojoItem},
    {"2.2.9 C.P.", "CP", 10, 6850, 1200, 8100, 1300, 3, RojoItem},
    {"2.2.10 Partido", "Partido", 80, 240, 1600, 1900, 4700, 4, RojoItem},
    {"2.2.11 Teléfono", "Telefono", 80, 240, 1600, 1900, 3400, 5, {}},
    {"2.2.12 Fax", "Fax", 80, 5450, 1050, 6550, 3400, 5, {}},
    {"2.2.13 E-Mail", "EMail", 80, 240, 1600, 1900, 5000, 6, {}},
    {"2.2.14 Circunscripción", "Circ", 10, 240, 2400, 2700, 1000, 7, {}},
    {"2.2.15 Sección", "Sec", 10, 4000, 1500, 5550, 1000, 7, {}},
    {"2.2.16 Quintas", "Quintas", 10, 240, 2400, 2700, 1000, 8, {}},
    {"2.2.17 Parcelas", "Parcelas", 10, 4000, 1500, 5550, 1000, 8, {}},
};

// Page size in twips, handed to the page kind with the titles.
constexpr int Ancho = 10500;
constexpr int Alto = 5600;

} // namespace

FA21::FA21(QWidget* parent)
    : PaginaDomicilio(QStringLiteral("A-2 Ubicación Geográfica (Domicilio Legal)"),
                      QStringLiteral("2.2 Domicilio Legal"), Ancho, Alto, parent) {
    setObjectName(QStringLiteral("FA21"));
    // The company's row, found by its CUIT; "Terminar" adds it when it is missing.
    tabla({.abre = [] { return AbreEmpresa(M().CuitActual); },
           .registro = &M().RsEmpresas,
           .siFalta = SiFalta::AltaAlGrabar,
           .clave = Clave::De(QStringLiteral("CUIT"), [] { return db::Value(M().CuitActual); }),
           .reabreAlGrabar = true});
    // No box shows the company name: it is saved from RazonSocialActual as it stands at save time.
    campo(Campo::Valor(QStringLiteral("RazonSocial"),
                       [] { return db::Value(M().RazonSocialActual); }));

    // Captions 1 to 5, then 9 to 20, as the official form numbers them.
    for (int i = 0; i < 17; ++i)
        text1_[i] = ColocaCasilla(Casillas[i], i, i < 5 ? i + 1 : i + 4);

    // Tab follows the table order, from the street down to the parcels.
    QList<QWidget*> orden;
    for (QLineEdit* t : text1_)
        orden.append(t);
    ordenCampos(orden, false);
    // Enter on the parcels wraps back to the street, so the boxes form a closed cycle.
    movimiento()->alEnter(text1_[16], text1_[0]);

    // Here the district is a plain box, so a blank one is the only way to fail its check.
    ChequeosDomicilio(text1_[0], text1_[1], text1_[7], text1_[8], text1_[9],
                      [this] { return EnBlanco(text1_[9]); });

    // Unlike "Siguiente >>" on the real address, no next page is given here.
    boton(0, QStringLiteral("Terminar"), Accion::Graba);
    boton(1, QStringLiteral("Salir"), Accion::Cierra, {}, false);
}

// Once the row's values are in the boxes, typing starts at the street.
bool FA21::Cargado() {
    text1_[0]->setFocus();
    return true;
}

} // namespace quorvel

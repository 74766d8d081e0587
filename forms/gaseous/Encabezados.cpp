/*
 * Lays out and fills the blue header that names the current equipment, duct or diffuse source on
 * gaseous-emission pages. The Coloca functions create caption labels (Label3_*) and bold value
 * labels (Label2_*) at a given y. The Encabezado functions read the parent row through LeePadre
 * and write its values into the Label2_* labels. A layout must be placed before it is filled,
 * because Fija skips any label it cannot find.
 */
#include "forms/gaseous/Encabezados.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"

#include <QLabel>

namespace quorvel {

namespace {

// A missing label is skipped silently.
void Azul(QWidget* pantalla, const char* nombre) {
    if (auto* l = Control<QLabel>(pantalla, QString::fromUtf8(nombre)))
        l->setStyleSheet(QStringLiteral("color: #0000c0;"));
}

void Fija(QWidget* pantalla, const char* nombre, const QString& texto) {
    if (auto* l = Control<QLabel>(pantalla, QString::fromUtf8(nombre)))
        l->setText(texto);
}

// Reads the parent row through `abre`; a missing one ends the program.
bool LeePadre(QWidget* pantalla, const std::function<qint32()>& abre, const QString& mensaje,
              const std::function<void()>& muestra) {
    bool hallado = false;
    // The row is read inside Resguarda on BaseD. RsTrabajo is closed within that same call whether
    // or not a row was found. If Resguarda reports failure, false is returned without the
    // missing-row message.
    const bool leido = Resguarda(Operacion::Lee, M().BaseD.get(), [&] {
        M().CantRegistros = abre();
        hallado = M().CantRegistros > 0;
        if (hallado)
            muestra();
        M().RsTrabajo.Close();
    });
    if (!leido)
        return false;
    // A found-nothing result ends the program with the caller's message.
    if (!hallado) {
        ui::TerminaConAviso(mensaje);
        return false;
    }
    (void)pantalla;
    return true;
}

} // namespace

// Captions sit at y and the empty bold value labels at y + 255; EncabezadoEquipo fills in the
// values.
void ColocaEncabezadoEquipo(QWidget* pantalla, int y) {
    Coloca(
        pantalla,
        {
            {Tipo::Etiqueta, "Label3_0", 120, y, 1100, 255, "Equipo Nº"},
            {Tipo::Etiqueta, "Label3_1", 1320, y, 3600, 255, "Identificación del equipo en planta"},
            {Tipo::Etiqueta, "Label3_2", 5040, y, 4300, 255, "Descripción"},
            {Tipo::Etiqueta, "Label2_0", 120, y + 255, 1100, 255, "", 0, nullptr, Negrita},
            {Tipo::Etiqueta, "Label2_1", 1320, y + 255, 3600, 255, "", 0, nullptr, Negrita},
            {Tipo::Etiqueta, "Label2_2", 5040, y + 255, 4300, 255, "", 0, nullptr, Negrita},
        });
    for (const char* n : {"Label3_0", "Label3_1", "Label3_2", "Label2_0", "Label2_1", "Label2_2"})
        Azul(pantalla, n);
}

// Reuses the names Label3_0 and Label2_0 with only one pair, so EncabezadoConducto writes into
// that single value label.
void ColocaEncabezadoConducto(QWidget* pantalla, int y) {
    Coloca(pantalla, {
                         {Tipo::Etiqueta, "Label3_0", 120, y, 1100, 255, "Conducto Nº"},
                         {Tipo::Etiqueta, "Label2_0", 1320, y, 800, 255, "", 0, nullptr, Negrita},
                     });
    Azul(pantalla, "Label3_0");
    Azul(pantalla, "Label2_0");
}

bool EncabezadoEquipo(QWidget* pantalla, const QString& mensaje) {
    return LeePadre(
        pantalla, [] { return AbreDEquipo(M().IdEstActual, M().EquipoActual); }, mensaje,
        [pantalla] {
            const db::Recordset& rs = M().RsTrabajo;
            // Example: equipment 7 shows as "007".
            Fija(pantalla, "Label2_0",
                 ui::FormatoEntero(rs.field(QStringLiteral("Equipo")).toLong(),
                                   QStringLiteral("000")));
            Fija(pantalla, "Label2_1", rs.field(QStringLiteral("Identificacion")).toText());
            Fija(pantalla, "Label2_2", rs.field(QStringLiteral("Descripcion")).toText());
        });
}

bool EncabezadoConducto(QWidget* pantalla) {
    return LeePadre(
        pantalla, [] { return AbreDConducto(M().IdEstActual, M().ConductoActual); },
        QStringLiteral("ERROR LECTURA CONDUCTO"),
        [pantalla] {
            Fija(pantalla, "Label2_0",
                 ui::FormatoEntero(M().RsTrabajo.field(QStringLiteral("Conducto")).toLong(),
                                   QStringLiteral("000")));
        });
}

bool EncabezadoDifusa(QWidget* pantalla) {
    return LeePadre(
        pantalla, [] { return AbreDDifusas(M().IdEstActual, M().DifusaActual); },
        QStringLiteral("ERROR LECTURA DIFUSA"),
        [pantalla] {
            // Also writes Label2_1, which only a layout like the equipment one has. With the duct
            // layout, the processes text is dropped by Fija.
            Fija(pantalla, "Label2_0",
                 ui::FormatoEntero(M().RsTrabajo.field(QStringLiteral("Difusa")).toLong(),
                                   QStringLiteral("000")));
            Fija(pantalla, "Label2_1", M().RsTrabajo.field(QStringLiteral("Procesos")).toText());
        });
}

} // namespace quorvel

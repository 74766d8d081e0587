/*
 * Lays out C-3, the biological environment page: five captioned multi-line boxes, each bound to a
 * column of the row that AbreCMedioBiologico opens. "<<Anterior" closes the page and opens C-2,
 * and "Siguiente >>" saves and opens C-4.
 */
#include "forms/impact/FC3.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC2.h"
#include "forms/impact/FC4.h"
#include "pages/Diseno.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

namespace quorvel {

namespace {

struct Texto3 {
    const char* columna;
    const char* caption;
};

// Each box's column and caption, in page order. The column names are used exactly as written here.
const Texto3 kTextos[5] = {
    {"Areas", "3.1. Areas Protegidas"},
    {"ENDEMISMOS", "3.2. Endemismos"},
    {"BIOINDICADORES", "3.3. Bioindicadores"},
    {"Rutas", "3.4. Rutas Migratorias"},
    {"Comunidades", "3.5.  Comunidades Edáficas"},
};

// The same message is used when the row is missing at load and when it is missing at the save.
const QString kSinFila = QStringLiteral("ERROR LECTURA MEDIO BIOLOGICO");

} // namespace

FC3::FC3() : PaginaRegistro(QStringLiteral("C-3 Medio Biológico"), 11700, 8200) {
    setObjectName(QStringLiteral("FC3"));
    // Read at load and again at the save; a missing row closes the page.
    tabla({.abre = &AbreCMedioBiologico,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Cierra,
           .mensaje = kSinFila,
           .reabreAlGrabar = true,
           .mensajeAlGrabar = kSinFila});
    for (int i = 0; i < 5; ++i) {
        // Blocks are 1380 twips apart. Block 2's caption is at 3480 and its box runs from 3750 to
        // 4770, which leaves 90 twips before block 3's caption at 4860.
        const int y = 720 + i * 1380;
        QLabel* rotulo = Etiqueta(QStringLiteral("Label1_%1").arg(i),
                                  QString::fromUtf8(kTextos[i].caption), 240, y, 6000, 255, true);
        text1_[i] = TextoMultilinea(QStringLiteral("Text1_%1").arg(i), 240, y + 270, 11220, 1020);
        FondoBoton(text1_[i]);
        Rotula(text1_[i], rotulo);
        // Each box loads from and saves to its own column of the same row.
        campo(Campo::De(QString::fromLatin1(kTextos[i].columna), text1_[i], GuardaTexto::ComoEsta));
    }
    boton(0, QStringLiteral("<<Anterior"), Accion::Cierra, [] { return std::make_unique<FC2>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FC4>(); });
}

} // namespace quorvel

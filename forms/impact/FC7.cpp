#include "forms/impact/FC7.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC6.h"
#include "forms/impact/FC8.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Mensajes.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

namespace quorvel {

namespace {

const char* const kRecursos[8] = {
    "7.1  Calidad de Aire",
    "7.2  Efluentes Gaseosos",
    "7.3  Suelo",
    "7.4  Agua Subterránea",
    "7.5  Efluentes Líquidos",
    "7.6  Ambiente Laboral",
    "7.7  Agua Superficial",
    "7.8  Otros",
};

const char* const kColumnas[3] = {"ParametrosM", "ParametrosE", "Frecuencia"};

constexpr int Ancho = 11700;
constexpr int PrimeraFila = 1020;
constexpr int AltoFila = 780;
// Three columns of boxes that keep the captions' left margin at the right edge.
constexpr int AnchoCaja = 2900;

} // namespace

FC7::FC7()
    : PaginaRegistro(QStringLiteral("C-7 Plan de Monitoreo Ambiental"), Ancho,
                     PrimeraFila + 8 * AltoFila + 720) {
    setObjectName(QStringLiteral("FC7"));
    const QString encabezados[4] = {QStringLiteral("Recurso / Efluente a Monitorear"),
                                    QStringLiteral("Parámetros a Monitorear"),
                                    QStringLiteral("Parámetros Específicos"),
                                    QStringLiteral("Frecuencia de Medición")};
    Etiqueta(QStringLiteral("Label2_0"), encabezados[0], 120, 690, 2580, 255, true);
    for (int j = 0; j < 3; ++j)
        Etiqueta(QStringLiteral("Label2_%1").arg(j + 1), encabezados[j + 1],
                 2760 + j * (AnchoCaja + 60), 690, AnchoCaja, 255, true);

    for (int i = 0; i < 8; ++i) {
        const int k = i + 1;
        const int y = PrimeraFila + i * AltoFila;
        QLabel* rotulo = Etiqueta(QStringLiteral("Label1_%1").arg(i),
                                  QString::fromUtf8(kRecursos[i]), 120, y + 30, 2580, 255, true);
        const QString nombre = QStringLiteral("R%1").arg(k);
        // Each resource is a row of its own; a missing one is added by the
        // save, in the save's transaction.
        tabla({.abre = [k] { return AbreCPlan(M().IdEstActual, k); },
               .registro = &M().RsTrabajo,
               .siFalta = SiFalta::AltaAlGrabar,
               .nombre = nombre});
        campo(Campo::Valor(QStringLiteral("CodigoRec"), [k] { return db::Value(k); })
                  .alAgregar()
                  .en(nombre));
        for (int j = 0; j < 3; ++j) {
            auto* caja = TextoMultilinea(QStringLiteral("Text%1_%2").arg(j + 1).arg(i),
                                         2760 + j * (AnchoCaja + 60), y, AnchoCaja, AltoFila - 60);
            caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            FondoBoton(caja);
            Rotula(caja, rotulo);
            // A box of the grid is read by its line and its column.
            Nombra(caja, rotulo->text().simplified() + QStringLiteral(" - ") + encabezados[j + 1]);
            cajas_[j][i] = caja;
            campo(Campo::De(QString::fromLatin1(kColumnas[j]), caja).en(nombre));
        }
    }
    boton(0, QStringLiteral("<<Anterior"), Accion::Cierra, [] { return std::make_unique<FC6>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FC8>(); });
}

bool FC7::Cargado() {
    // Every row found is shown; a missing one is told once and the page opens.
    for (int i = 0; i < 8; ++i) {
        if (Fila(i).Eof()) {
            ui::MuestraAviso(QStringLiteral("ERROR ARCHIVO CPLAN"));
            break;
        }
    }
    return true;
}

} // namespace quorvel

#include "forms/impact/FC2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC3.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace quorvel {

namespace {

// One line of the page: its caption (bold for a section), and the caption
// lines without boxes that come before it.
struct Linea {
    const char* antes1;
    const char* antes2;
    const char* caption;
    bool negrita;
};

const Linea kLineas[19] = {
    {nullptr, nullptr, "2.1 Estación Meteorológica", true},
    {nullptr, nullptr, "2.1.1 Período Analizado", false},
    {nullptr, nullptr, "2.1.2 Dist. al Establecimiento ", false},
    {nullptr, nullptr, "2.1.3 Dif. Msnm.", false},
    {"2.2 Recurso Hídrico Subt.", "2.2.1 Acuífero Freático", "2.2.1.1 Profundidad ", false},
    {nullptr, nullptr, "2.2.2 Acuífero Explotado", false},
    {nullptr, nullptr, "2.2.2.1 Caudal Potencial", false},
    {nullptr, nullptr, "2.2.2.2 Profundidad", false},
    {nullptr, nullptr, "2.2.2.3 Nº Pozos Extracción (Res.902/93)", false},
    {nullptr, nullptr, "2.2.2.4 Consumo (Caudal)", false},
    {nullptr, nullptr, "2.2.2.5 Nº Pozos Monitoreo", false},
    {"2.3 Recurso Hídrico Superf.", nullptr, "2.3.1 Identificación", false},
    {nullptr, nullptr, "2.3.2 Dist. al Establecimiento", false},
    {nullptr, nullptr, "2.3.3 Usos", false},
    {nullptr, nullptr, "2.3.4 Consumo (Caudal)", false},
    {nullptr, nullptr, "2.4 Suelo (Limitado al Predio)", true},
    {nullptr, nullptr, "2.4.3 Tipo de Modificación", false},
    {nullptr, nullptr, "2.4.4 Existen Areas Contaminadas", false},
    {nullptr, nullptr, "2.4.5 Observaciones", false},
};

constexpr int Ancho = 11700;
constexpr int AltoFila = 315;
constexpr int Izquierda = 4080;
constexpr int Derecha = 7860;
constexpr int AnchoCaja = 3660;

} // namespace

FC2::FC2() : PaginaRegistro(QStringLiteral("C-2 Medio Físico"), Ancho, 8900) {
    setObjectName(QStringLiteral("FC2"));
    Etiqueta(QStringLiteral("Label2_0"), QStringLiteral("Información Preexistente"), Izquierda, 660,
             AnchoCaja, 255, true);
    Etiqueta(QStringLiteral("Label2_1"), QStringLiteral("Información General Ad Hoc"), Derecha, 660,
             AnchoCaja, 255, true);

    int y = 960;
    int etiqueta = 0;
    auto caption = [&](const char* texto, bool negrita) {
        return Etiqueta(QStringLiteral("Label1_%1").arg(etiqueta++), QString::fromUtf8(texto), 120,
                        y + 30, Izquierda - 180, 255, negrita);
    };
    int izquierda = 0; // next Text1 index
    for (int k = 1; k <= 19; ++k) {
        const Linea& l = kLineas[k - 1];
        for (const char* antes : {l.antes1, l.antes2}) {
            if (antes) {
                caption(antes, antes == l.antes1);
                y += AltoFila;
            }
        }
        if (k == 16) {
            // Two boxes labelled on a line of their own.
            Etiqueta(QStringLiteral("Label3_0"), QStringLiteral("2.4.1 Natural"), Izquierda, y + 30,
                     AnchoCaja, 255);
            Etiqueta(QStringLiteral("Label3_1"), QStringLiteral("2.4.2 Modificado"), Derecha,
                     y + 30, AnchoCaja, 255);
            y += AltoFila - 60;
        }
        QLabel* rotulo = caption(l.caption, l.negrita);
        // A box is named by its line and its column, as the eye reads the
        // grid; the soil line's boxes by their own captions.
        QString fila = rotulo->text().simplified();
        QString filaDerecha = fila;
        if (k == 16) {
            fila = QStringLiteral("2.4.1 Natural");
            filaDerecha = QStringLiteral("2.4.2 Modificado");
        }
        const QString columnaIzquierda = QStringLiteral(" - Información Preexistente");
        const QString columnaDerecha = QStringLiteral(" - Información General Ad Hoc");
        if (k == 18) {
            check1_ = Par(QStringLiteral("Check1"), Izquierda, y, 700);
            Rotula(check1_, rotulo);
            Etiqueta(QStringLiteral("Label3_2"), QStringLiteral("Cubicar (m3)"), Izquierda + 1560,
                     y + 30, 1500, 255);
            filaDerecha = QStringLiteral("Cubicar (m3)");
        } else {
            text1_[izquierda] =
                Texto(QStringLiteral("Text1_%1").arg(izquierda), Izquierda, y, AnchoCaja, 285);
            FondoBoton(text1_[izquierda]);
            Rotula(text1_[izquierda], rotulo);
            Nombra(text1_[izquierda], fila + columnaIzquierda);
            ++izquierda;
        }
        text2_[k - 1] = Texto(QStringLiteral("Text2_%1").arg(k - 1), Derecha, y, AnchoCaja, 285);
        FondoBoton(text2_[k - 1]);
        Rotula(text2_[k - 1], rotulo);
        Nombra(text2_[k - 1], filaDerecha + columnaDerecha);
        y += AltoFila;
    }

    // Each line is a row of its own, read at load and written by the save;
    // a line missing from the file is added by the save, in its transaction.
    for (int k = 1; k <= 19; ++k) {
        const QString nombre = QStringLiteral("L%1").arg(k);
        tabla({.abre = [k] { return AbreCMedioFisico(M().IdEstActual, k); },
               .registro = &M().RsTrabajo,
               .siFalta = SiFalta::AltaAlGrabar,
               .nombre = nombre});
        campo(Campo::Valor(QStringLiteral("CodigoFisico"), [k] { return db::Value(k); })
                  .alAgregar()
                  .en(nombre));
        const QString infopreex = QStringLiteral("Infopreex");
        const QString infoAdHoc = QStringLiteral("InfoAdHoc");
        if (k == 18) {
            ui::ParSiNo* par = check1_;
            campo(Campo::Propio(QStringLiteral("SiNo"), {}, [par] {
                      return db::Value(par->si()->isChecked());
                  }).en(nombre));
            // The answer is kept as the text "SI" or "NO" too; only that text is read.
            Campo texto = Campo::DePar(infopreex, par);
            texto.carga = [par](const db::Value& v) {
                if (!v.isNull())
                    par->cargaValor(v.toText() == QStringLiteral("SI") ? 1 : 0);
            };
            texto.calcula = [par] {
                return db::Value(par->si()->isChecked() ? QStringLiteral("SI")
                                                        : QStringLiteral("NO"));
            };
            campo(texto.en(nombre));
            campo(Campo::De(infoAdHoc, text2_[17], GuardaTexto::ComoEsta).en(nombre));
        } else {
            const int i = k < 18 ? k - 1 : 17;
            campo(Campo::De(infopreex, text1_[i], GuardaTexto::ComoEsta).en(nombre));
            campo(Campo::De(infoAdHoc, text2_[k - 1], GuardaTexto::ComoEsta).en(nombre));
        }
    }

    // Enter: left box, right box, line after line; line 18 has only its right
    // box; from the last box back to the first.
    QList<QWidget*> orden;
    for (int i = 0; i <= 16; ++i)
        orden << text1_[i] << text2_[i];
    orden << text2_[17] << text1_[17] << text2_[18];
    ordenCampos(orden, true);
    movimiento()->alEnter(text2_[18], text1_[0]);
    // Esc: from a right box to the left box of its line, from a left box up
    // the left column.
    for (int i = 0; i <= 16; ++i)
        movimiento()->alEsc(text2_[i], text1_[i]);
    for (int i = 1; i <= 17; ++i)
        movimiento()->alEsc(text1_[i], text1_[i - 1]);
    movimiento()->alEsc(text2_[17], text2_[16]);
    movimiento()->alEsc(text2_[18], text1_[17]);
    movimiento()->alEsc(text1_[0], static_cast<QWidget*>(nullptr));

    boton(0, QStringLiteral("<<Anterior"), Accion::Cierra, PrimeraPaginaC());
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FC3>(); });
}

} // namespace quorvel

#include "forms/categorization/FB12.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB11.h"
#include "forms/categorization/FB13.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace quorvel {

namespace {

constexpr int Ancho = 10215;
constexpr int Alto = 8085;
constexpr int Arriba = 1200; // below the two title bands
constexpr int Paso = 735;    // one item: its caption line and its text line

// The items in screen order: caption, pair (0 for none), flag column, the
// text's caption (empty: the text stands under the item's caption), text
// column, and the message of an unanswered pair.
struct Item {
    const char* titulo;
    int par;
    const char* bandera;
    const char* rotuloTexto;
    const char* columnaTexto;
    const char* mensaje;
};

const Item kItems[] = {
    {"12.1 Adjunta croquis de ubicación de equipos", 1, "UbiEqui",
     "12.1.1 Nombre del Archivo o foja en el que se adjunta:", "UbiEquiArch",
     "DEBE MARCAR SI o NO CROQUIS DE UBICACION DE EQUIPOS"},
    {"12.2 Adjunta Diagramas de Procesos", 2, "DiagProc",
     "12.2.1 Nombre del Archivo o foja en el que se adjunta:", "DiagProcArch",
     "DEBE MARCAR SI o NO DIAGRAMAS DE PROCESOS"},
    {"12.3 Adjunta croquis de puntos de Generación de Residuos", 3, "GenResid",
     "12.3.1 Nombre del Archivo o foja en el que se adjunta:", "GenResidArch",
     "DEBE MARCAR SI o NO CROQUIS DE PUNTOS DE GENERACION DE RESIDUOS"},
    {"12.4 Otros Planos", 0, nullptr, nullptr, "OtrosPlanos", nullptr},
    {"12.5 Copia del Registro de Operaciones de Residuos Especiales - Anexo IV dec. 431/99", 4,
     "OpResEsp", "12.5.1 Nombre del Archivo o foja en el que se adjunta:", "OpResEspArch",
     "DEBE MARCAR SI o NO COPIA DEL REGISTRO DE OPERACIONES DE RESIDUOS ESPECIALES"},
    {"12.6 Adjunta croquis de puntos de Emisiones Gaseosas y Listado de Equipos Generadores (Tipo "
     "de Combustible usado)",
     5, "EmisGas", "12.6.1 Nombre del Archivo o foja en el que se adjunta:", "EmisGasArch",
     "DEBE MARCAR SI o NO ADJUNTA CROQUIS DE PUNTOS DE EMISIONES GASEOSAS Y LISTADO DE EQUIPOS "
     "GENERADORES"},
    {"12.7 Ajunta croquis de Depósitos de Residuos Especiales", 6, "DepResEsp",
     "12.7.1 Nombre del Archivo o foja en el que se adjunta:", "DepResEspArch",
     "DEBE MARCAR SI o NO CROQUIS DE DEPOSITOS DE RESIDUOS ESPECIALES"},
    {"12.8 Croquis de Ubicación de la Planta", 7, "UbiPlanta",
     "12.8.1 Nombre del Archivo o foja en el que se adjunta:", "UbiPlantaArch",
     "DEBE MARCAR SI o NO CROQUIS DE UBICACION DE LA PLANTA"},
};

} // namespace

FB12::FB12(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-12 Detalle de la Información Adjunta"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB12"));
    BandaTitulo(this, QStringLiteral("LabelTitulo2"), QStringLiteral("Planos / Croquis"),
                QRect(0, 570, Ancho, 555), 18);

    // Built from the item table: the caption line with the pair at its right
    // end, and the text box across the page on the line under it.
    int y = Arriba;
    int etiqueta = 0;
    int texto = 0;
    for (const Item& it : kItems) {
        const QString nombre = QStringLiteral("Label1_%1").arg(etiqueta++);
        const QString titulo = QString::fromUtf8(it.titulo);
        // A caption too long for one line takes two.
        const int alto = titulo.size() > 95 ? 450 : 255;
        QLabel* pregunta = Etiqueta(nombre, titulo, 120, y, it.par ? 8520 : 9960, alto);
        if (it.par) {
            check_[it.par - 1] = Par(QStringLiteral("Check%1").arg(it.par), 8700, y, 690);
            Rotula(check_[it.par - 1], pregunta);
        }
        y += alto - 255;
        int yTexto = y + 270;
        QLabel* rotulo = pregunta;
        if (it.rotuloTexto) {
            rotulo = Etiqueta(QStringLiteral("Label1_%1").arg(etiqueta++),
                              QString::fromUtf8(it.rotuloTexto), 120, y + 285, 5100, 255);
            yTexto = y + 255;
        }
        QLineEdit* t = Texto(QStringLiteral("Text1_%1").arg(texto), it.rotuloTexto ? 5220 : 120,
                             yTexto, it.rotuloTexto ? 4875 : 9975, 285, 200);
        Rotula(t, rotulo);
        QPalette gris = t->palette();
        gris.setColor(QPalette::Base, gris.color(QPalette::Button));
        t->setPalette(gris);
        text1_[texto++] = t;
        y += Paso;
    }

    tabla({.abre = &AbreBPlanos,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Cierra,
           .mensaje = QStringLiteral("ERROR LECTURA PLANOS"),
           .reabreAlGrabar = true});
    // Flags first, then the texts, each exactly as its box holds it. A flag
    // shows "Si" for a stored 1 only: 0 and an empty column show "No".
    for (const Item& it : kItems) {
        if (it.par)
            campo(Campo::DePar(QLatin1String(it.bandera), check_[it.par - 1]).siConUno());
    }
    for (int i = 0; i < 8; ++i)
        campo(Campo::De(QLatin1String(kItems[i].columnaTexto), text1_[i], GuardaTexto::ComoEsta));

    // Pairs in screen order; the focus stays where it is.
    for (const Item& it : kItems) {
        if (!it.par)
            continue;
        ui::ParSiNo* par = check_[it.par - 1];
        chequeo({[par] { return !par->contestado(); }, QString::fromUtf8(it.mensaje)});
    }

    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB11>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FB13>(); });

    // Enter and Esc run along the eight texts only; Enter in the last one
    // goes back to the first.
    ordenCampos(QList<QWidget*>(text1_, text1_ + 8), true);
    movimiento()->alEnter(text1_[7], text1_[0]);
}

} // namespace quorvel

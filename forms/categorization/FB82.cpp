#include "forms/categorization/FB82.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB81.h"
#include "forms/categorization/FB9.h"
#include "pages/Diseno.h"
#include "platform/ui/ParSiNo.h"

#include <QCheckBox>
#include <QLabel>

namespace quorvel {

namespace {

constexpr int Ancho = 5415;
constexpr int Alto = 3480;

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 720, 5175, 255, "¿ PRESENTA EL FORMULARIO ?", 0, nullptr,
     Negrita | Centrada},
    {Tipo::Etiqueta, "Label1_1", 120, 1020, 5175, 255, "Anexo IV \"E\"", 0, nullptr,
     Negrita | Centrada},
    {Tipo::Etiqueta, "Label1_2", 120, 1275, 5175, 255, "DECLARACIÓN JURADA", 0, nullptr,
     Negrita | Centrada},
    {Tipo::Etiqueta, "Label1_3", 120, 1530, 5175, 255, " GENERADORES DE RESIDUOS ESPECIALES", 0,
     nullptr, Negrita | Centrada},
    {Tipo::Par, "Check1", 1560, 2010, 1200, 255, "SI|NO", 0, "Label1_0"},
};

} // namespace

FB82::FB82(QWidget* parent)
    : PaginaRegistro(QStringLiteral("Residuos Especiales"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB82"));
    Coloca(this, kPiezas);
    for (const char* azul : {"Label1_1", "Label1_2", "Label1_3"})
        Control<QLabel>(this, QLatin1String(azul))
            ->setStyleSheet(QStringLiteral("color: #0000ff;"));
    check1_ = ParDe(this, QStringLiteral("Check1"));
    for (QCheckBox* b : {check1_->si(), check1_->no()}) {
        QFont negrita = b->font();
        negrita.setBold(true);
        b->setFont(negrita);
    }

    // The row was read into RsBGenerales at load and is saved from there.
    tabla({.abre = &AbreBGenerales,
           .registro = &M().RsBGenerales,
           .siFalta = SiFalta::Cierra,
           .mensaje = QStringLiteral("ERROR LECTURA ARCHIVO GENERAL")});
    // 0 shows "NO"; 1, any other value or an empty column shows "SI".
    campo(Campo::DePar(QStringLiteral("PresentoRE"), check1_));
    // The focus stays where it is.
    chequeo({[this] { return !check1_->contestado(); },
             QStringLiteral("DEBE CONTESTAR A LA PREGUNTA POR SI o POR NO")});

    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB81>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FB9>(); });
    // A small fixed window under a bare title bar, rather than a borderless page.
    VentanaFijaConBarra(this, Ancho, Alto);
}

} // namespace quorvel

#include "app/Arranque.h"

#include "app/FPrincipal.h"
#include "app/Module1.h"
#include "app/PantallasShell.h"
#include "platform/db/Ajustes.h"
#include "platform/db/DbError.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>

namespace quorvel {

void AbreBases(const QString& rutaApp, const QString& clave) {
    Module1& m = M();
    std::unique_ptr<db::Database>* bases[] = {&m.BaseA, &m.BaseB, &m.BaseC,
                                              &m.BaseD, &m.BaseE, &m.BaseF};
    const char* archivos[] = {"FA.mdb", "FB.mdb", "FC.mdb", "FD.mdb", "FE.mdb", "FF.mdb"};
    for (int i = 0; i < 6; ++i) {
        const QString ruta = rutaApp + QLatin1String(archivos[i]);
        auto base = std::make_unique<db::Database>();
        try {
            base->open(ruta, clave);
        } catch (const db::DbError& e) {
            throw db::DbError(e.message(), ruta, e.code());
        }
        *bases[i] = std::move(base);
    }
    m.ClaveBases = clave;
}

void CierraBases() noexcept {
    Module1& m = M();
    for (auto* base : {&m.BaseA, &m.BaseB, &m.BaseC, &m.BaseD, &m.BaseE, &m.BaseF}) {
        if (*base)
            (*base)->close();
        base->reset();
    }
}

QString MensajeBaseNoAbre(const QString& archivo) {
    return QStringLiteral("NO SE PUEDE ABRIR LA BASE DE DATOS ") +
           QDir::toNativeSeparators(archivo);
}

int EjecutaPrograma(const QString& carpetaPrograma) {
    Module1& m = M();
    m.RutaApp = QDir(carpetaPrograma).absolutePath() + QLatin1Char('/');
    const db::Ajustes ajustes(m.RutaApp);
    try {
        AbreBases(m.RutaApp, ajustes.claveBases());
    } catch (const db::DbError& e) {
        ui::MuestraAviso(MensajeBaseNoAbre(e.path()));
        CierraBases();
        return 1;
    }
    RegistraPantallasShell();
    // The screens were laid out for the classic dialog faces; the metric-compatible
    // Liberation faces keep captions inside their twip-sized controls.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});

    FPrincipal principal;
    // Cover the screen even where no window manager maximises a borderless window.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        principal.setGeometry(pantalla->availableGeometry());
    principal.showMaximized();
    principal.Activa();
    const int codigo = QApplication::exec();
    CierraBases();
    return codigo;
}

} // namespace quorvel

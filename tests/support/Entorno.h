#pragma once

#include "app/Arranque.h"
#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/ui/Cadena.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quorvel::test {

// A fresh program folder with the six databases open, as after start-up, and
// one establishment selected: company "20-12345678/6" "LACTEOS DEL SUR SA",
// plant "PLANTA NORTE", number 7.
struct Entorno {
    static constexpr int IdEst = 7;
    std::unique_ptr<BasesPrueba> bases;

    bool abre() {
        M().Reinicia();
        bases = std::make_unique<BasesPrueba>();
        if (!bases->isValid())
            return false;
        M().RutaApp = bases->carpeta() + QLatin1Char('/');
        AbreBases(M().RutaApp, bases->clave());
        Selecciona(IdEst, QStringLiteral("20-12345678/6"), QStringLiteral("LACTEOS DEL SUR SA"),
                   QStringLiteral("PLANTA NORTE"));
        return true;
    }
    void cierra() {
        ui::Cadena::FijaMuestra({});
        CierraBases();
        M().Reinicia();
        bases.reset();
    }
    // An establishment of the establishment file, made current.
    static void Selecciona(int id, const QString& cuit, const QString& razon,
                           const QString& planta) {
        M().BaseE->exec(QStringLiteral("INSERT INTO Establecimiento (IdEst, CUIT, RazonSocial, "
                                       "Planta) VALUES (?, ?, ?, ?)"),
                        {id, cuit, razon, planta});
        M().IdEstActual = id;
        M().CuitActual = cuit;
        M().RazonSocialActual = razon;
        M().PlantaActual = planta;
    }
};

inline qint64 Cuenta(db::Database& base, const QString& tabla, const QString& donde = {},
                     const db::Params& parametros = {}) {
    QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla;
    if (!donde.isEmpty())
        sql += QStringLiteral(" WHERE ") + donde;
    return base.scalar(sql, parametros).toLong();
}

// A control of a screen by its name; a missing one ends the test run at once.
template <class T> T* Control(const QObject* pantalla, const QString& nombre) {
    T* c = pantalla->findChild<T*>(nombre);
    if (!c) {
        std::fprintf(stderr, "no control %s\n", qPrintable(nombre));
        std::abort();
    }
    return c;
}

// Shows a screen and makes it the active window, so that focus moves as a user's would.
inline bool Activa(QWidget* pantalla) {
    pantalla->show();
    pantalla->activateWindow();
    QApplication::setActiveWindow(pantalla);
    return QTest::qWaitForWindowActive(pantalla);
}

} // namespace quorvel::test

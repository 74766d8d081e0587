// The keyboard on every window of the program, as a user who never touches
// the mouse meets it: Tab and Shift+Tab reach every control a user can use,
// in reading order (top to bottom, left to right) unless the screen's own
// order is stated below, and never open a window; Enter and the keypad's
// Enter on a focused button press it, as Space does. Each registered window
// is walked as it opens and, for a list page, in its add state too.

#include "EntornoApp.h"

#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "forms/general/Selector.h"
#include "output/FExhibeReporte.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tallix/TalEdit.h"
#include "tests/output/Llenado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;

// The orders the screens' own descriptions state, where they are not the
// reading order: the screen, its state ("" as opened, "alta" adding a row)
// and its controls in Tab order. Controls not shown in a state are skipped.
struct OrdenPropio {
    const char* pantalla;
    const char* estado;
    QStringList controles;
};

const QList<OrdenPropio>& OrdenesPropios() {
    static const QList<OrdenPropio> ordenes = {
        // The fields, then the buttons of the row, the lower buttons, the list
        // and the buttons of a chosen row.
        {"FEstable",
         "",
         {"MaskEdBox1", "Text1_0", "IntText1_1", "Text1_1", "Command1_0", "Command1_3",
          "Command1_4", "Command2_0", "Command2_1", "LV1", "Command1_2", "Command1_1"}},
        {"FEstable",
         "alta",
         {"MaskEdBox1", "Text1_0", "IntText1_1", "Text1_1", "Command1_0", "Command1_3",
          "Command1_4", "Command2_0", "Command2_1", "LV1", "Command1_2", "Command1_1"}},
        // The disk, its forms, the establishment fields, the buttons, the
        // local list, the lower buttons and the number boxes last.
        {"FLecturaDisco",
         "",
         {"CF1", "File1", "Command5_0", "Command5_1", "LV5", "MaskEdBox1", "Text1_0", "Text1_1",
          "Command1_0", "Command1_1", "Command1_2", "Command1_3", "Command1_4", "LV1", "Command2_0",
          "Command2_1", "IntText1_0", "IntText1_1"}},
    };
    return ordenes;
}

const OrdenPropio* OrdenDe(const QString& pantalla, const QString& estado) {
    for (const OrdenPropio& o : OrdenesPropios())
        if (pantalla == QLatin1String(o.pantalla) && estado == QLatin1String(o.estado))
            return &o;
    return nullptr;
}

// Further states a user reaches on a screen by a button, walked as well.
struct OtroEstado {
    const char* pantalla;
    const char* estado;
    const char* lista;   // the list whose first row is chosen first (none: nullptr)
    const char* boton;   // the button then pressed
    const char* visible; // the control the state shows
    QList<QPair<const char*, const char*>> numeros = {}; // number boxes filled first
};

const QList<OtroEstado>& OtrosEstados() {
    static const QList<OtroEstado> estados = {
        // The constituents of the first residue.
        {"FRenChe3", "constituyentes", "LV1", "Command1_1", "LV2"},
        // The fee worked out: the result area and the buttons below it.
        {"FRenChe4",
         "calculado",
         nullptr,
         "Command1_2",
         "Command1_1",
         {{"IntText1_2", "12"}, {"IntText1_3", "250"}, {"IntText1_4", "1"}, {"IntText1_5", "10"}}},
    };
    return estados;
}

// The control a focused widget belongs to: a number box for its inner entry.
QWidget* ControlDe(QWidget* w) {
    while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w;
}

QString Nombre(const QWidget* w, const QWidget* ventana) {
    if (!w)
        return QStringLiteral("(nothing)");
    QStringList partes;
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget())
        partes.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                                 : p->objectName());
    return partes.join(QLatin1Char('/'));
}

// Every control of the window a keyboard user must be able to reach: shown,
// enabled and taking the focus by Tab.
QList<QWidget*> Alcanzables(QWidget* ventana) {
    QList<QWidget*> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (w->window() != ventana || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Tab enters a group of exclusive options at its chosen one; the
        // arrow keys move inside it.
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && b->autoExclusive() && b->isCheckable() && !b->isChecked())
            continue;
        QWidget* c = ControlDe(w);
        if (!controles.contains(c))
            controles.append(c);
    }
    return controles;
}

// Shown and made the active window, so that the focus moves as a user's would.
bool Activa(QWidget* ventana) {
    ventana->show();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    return QTest::qWaitForWindowActive(ventana);
}

QRect EnVentana(const QWidget* w, const QWidget* ventana) {
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

// True when `b` is read before `a`: on the same line (the middle of each
// level with the other) and further left, or on an earlier line and not in a
// column to the right of `a` (a column is read down before the next one).
bool Antes(const QRect& b, const QRect& a) {
    const auto nivel = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    if (nivel(a.center().y(), b) && nivel(b.center().y(), a))
        return b.right() < a.left();
    return b.center().y() < a.center().y() && b.left() <= a.right();
}

// What one walk of the keyboard found.
struct Recorrido {
    QList<QWidget*> controles; // where the focus came to rest, in order, from where it stood
    qsizetype vuelta = 0;      // where in `controles` the round that repeats begins
    QList<QWidget*> tocados;   // every control that took the focus, even to pass it on
    QString problema;          // why the walk stopped short of going round
};

// Presses Tab (or Shift+Tab) from the control that holds the focus until the
// focus comes back to it, or goes round a circle it has gone before (a
// control the screen hides when another takes the focus is not met again).
Recorrido Recorre(QWidget* ventana, bool adelante, int pasosMaximos) {
    Recorrido r;
    int ventanasAbiertas = 0;
    const ui::Cadena::Muestra anterior = ui::Cadena::FijaMuestra([&](QDialog& d) {
        ++ventanasAbiertas;
        r.problema = QStringLiteral("Tab opens the window %1").arg(d.objectName());
        return int(QDialog::Rejected);
    });
    QWidget* inicio = ControlDe(QApplication::focusWidget());
    if (!inicio || inicio->window() != ventana) {
        r.problema = QStringLiteral("no control holds the focus");
        ui::Cadena::FijaMuestra(anterior);
        return r;
    }
    r.controles.append(inicio);
    r.tocados.append(inicio);
    // A box that hands the focus on as it takes it (a box opening its list)
    // is reached all the same.
    const QMetaObject::Connection vigia =
        QObject::connect(qApp, &QApplication::focusChanged, [&r](QWidget* antes, QWidget* ahora) {
            for (QWidget* w : {antes, ahora})
                if (QWidget* c = ControlDe(w); c && !r.tocados.contains(c))
                    r.tocados.append(c);
        });
    for (int i = 0; i < pasosMaximos; ++i) {
        QWidget* desde = QApplication::focusWidget();
        QTest::keyClick(desde, Qt::Key_Tab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        if (ventanasAbiertas > 0)
            break;
        QWidget* ahora = ControlDe(QApplication::focusWidget());
        if (!ahora || ahora->window() != ventana) {
            r.problema = QStringLiteral("the focus leaves the window from %1")
                             .arg(Nombre(ControlDe(desde), ventana));
            break;
        }
        if (ahora == inicio)
            break;
        if (ahora == ControlDe(desde)) {
            r.problema = QStringLiteral("Tab stays in %1").arg(Nombre(ahora, ventana));
            break;
        }
        // The same step taken twice: the focus goes round from there on.
        bool repetido = false;
        for (qsizetype k = 1; k < r.controles.size() && !repetido; ++k)
            if (r.controles[k] == ahora && r.controles[k - 1] == r.controles.last()) {
                r.vuelta = k;
                repetido = true;
            }
        if (repetido)
            break;
        r.controles.append(ahora);
        if (i + 1 == pasosMaximos)
            r.problema = QStringLiteral("the focus goes round without coming back to %1")
                             .arg(Nombre(inicio, ventana));
    }
    QObject::disconnect(vigia);
    ui::Cadena::FijaMuestra(anterior);
    return r;
}

// The faults of Tab and Shift+Tab in a state of the window, which `entra`
// brings about (again before each walk: a walk may leave it).
QStringList FaltasDeTabulacion(QWidget* ventana, const QString& pantalla, const QString& estado,
                               const std::function<void()>& entra) {
    QStringList faltas;
    entra();
    QApplication::processEvents();
    const QList<QWidget*> alcanzables = Alcanzables(ventana);
    if (alcanzables.isEmpty())
        return faltas;
    const auto desdeElFoco = [&] {
        QWidget* inicio = ControlDe(QApplication::focusWidget());
        if (!inicio || inicio->window() != ventana || !alcanzables.contains(inicio)) {
            alcanzables.first()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
    };
    desdeElFoco();
    const int maximo = int(alcanzables.size()) * 3 + 4;
    const Recorrido ida = Recorre(ventana, true, maximo);
    // Shift+Tab from the control read last, as a user going back from the end.
    entra();
    QApplication::processEvents();
    const auto ultimo = std::find_if(alcanzables.begin(), alcanzables.end(), [&](QWidget* w) {
        return w->isVisible() &&
               std::none_of(alcanzables.begin(), alcanzables.end(), [&](QWidget* otro) {
                   return otro != w && otro->isVisible() &&
                          Antes(EnVentana(w, ventana), EnVentana(otro, ventana));
               });
    });
    if (ultimo != alcanzables.end())
        (*ultimo)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    desdeElFoco();
    const Recorrido vuelta = Recorre(ventana, false, maximo);

    QStringList nombres;
    for (QWidget* w : ida.controles)
        nombres << Nombre(w, ventana);
    const QString secuencia = nombres.join(QStringLiteral(" > "));
    if (!ida.problema.isEmpty())
        faltas << ida.problema + QStringLiteral(" (Tab: ") + secuencia + QLatin1Char(')');
    if (!vuelta.problema.isEmpty())
        faltas << QStringLiteral("Shift+Tab: ") + vuelta.problema;
    for (QWidget* w : alcanzables) {
        if (!ida.tocados.contains(w))
            faltas << QStringLiteral("Tab never reaches %1").arg(Nombre(w, ventana));
        if (!vuelta.tocados.contains(w))
            faltas << QStringLiteral("Shift+Tab never reaches %1").arg(Nombre(w, ventana));
    }

    if (const OrdenPropio* propio = OrdenDe(pantalla, estado)) {
        // The visited controls the stated order names, from its earliest one.
        QList<int> indices;
        for (QWidget* w : ida.controles)
            if (const int i = int(propio->controles.indexOf(w->objectName())); i >= 0)
                indices << i;
        const auto menor = std::min_element(indices.begin(), indices.end());
        if (menor != indices.end())
            std::rotate(indices.begin(), menor, indices.end());
        if (!std::is_sorted(indices.begin(), indices.end()))
            faltas << QStringLiteral("Tab departs from the screen's own order: ") + secuencia;
        return faltas;
    }
    // From the control read first, going round once, Tab never steps back.
    // A list that a box opens as it takes the focus stands in the box's place
    // and is left out.
    QList<QWidget*> vuelta1;
    for (QWidget* w : ida.controles.mid(ida.vuelta))
        if (alcanzables.contains(w))
            vuelta1 << w;
    const auto leidoAntes = [ventana, &vuelta1](QWidget* w) {
        return std::any_of(vuelta1.begin(), vuelta1.end(), [&](QWidget* otro) {
            return Antes(EnVentana(otro, ventana), EnVentana(w, ventana));
        });
    };
    const auto primeroLeido = std::find_if_not(vuelta1.begin(), vuelta1.end(), leidoAntes);
    if (primeroLeido != vuelta1.end())
        std::rotate(vuelta1.begin(), primeroLeido, vuelta1.end());
    QStringList atras;
    for (qsizetype i = 0; i + 1 < vuelta1.size(); ++i)
        if (Antes(EnVentana(vuelta1[i + 1], ventana), EnVentana(vuelta1[i], ventana)))
            atras << Nombre(vuelta1[i], ventana) + QStringLiteral(" > ") +
                         Nombre(vuelta1[i + 1], ventana);
    if (!atras.isEmpty())
        faltas << QStringLiteral("Tab goes against the reading order (%1): %2")
                      .arg(atras.join(QStringLiteral(", ")), secuencia);
    return faltas;
}

} // namespace

class TstTabulacion : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;

private slots:
    void initTestCase() {
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        const QString cuit = QStringLiteral("20-12345678/6");
        test::LlenaEstablecimiento(kIdEst, cuit);
        Module1& m = M();
        m.IdEstActual = kIdEst;
        m.CuitActual = cuit;
        m.RazonSocialActual = QStringLiteral("LA COMPAÑÍA S.A.");
        m.PlantaActual = QStringLiteral("PLANTA ÑANDÚ");
        CreaFormularioA();
        CreaFormularioB();
        CreaFormularioC(kIdEst);
        m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgos (IdEst) VALUES (?)"), {kIdEst});
        m.BaseE->exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, 1)"),
                      {kIdEst});
        // A residue stored in the period, for the renewal's summary.
        m.BaseE->exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo, IdResiduo, Kilos, "
                                     "FechaAlmacen) VALUES (?, 1, 1, 1000000, ?)"),
                      {kIdEst, double(QDate(1899, 12, 30).daysTo(QDate(1, 6, 1)))});
        if (test::Cuenta(*m.BaseE, QStringLiteral("Calculo"),
                         QStringLiteral("IdEst = ? AND Periodo = 1"), {kIdEst}) == 0)
            m.BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (?, 1)"),
                          {kIdEst});
        // No window opened from inside a screen waits for a user, and no
        // folder dialog either.
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
        ui::SelectorCarpeta::FijaDialogo(
            [](QWidget*, const QString&, const QString&) { return QString(); });
        ObservaReportes([](const SolicitudReporte&) {});
    }
    void init() {
        Module1& m = M();
        m.IdEstActual = kIdEst;
        m.IdResiduoActual = 1;
        m.EquipoActual = 1;
        m.ConductoActual = 1;
        m.DifusaActual = 1;
        m.TipoGaseosoActual = 1;
        m.PeriodoActual = 1;
    }
    void cleanupTestCase() {
        ObservaReportes({});
        ui::SelectorCarpeta::FijaDialogo({});
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    void tabulacion_data() {
        QTest::addColumn<QString>("nombre");
        for (const QString& n : PantallasRegistradas())
            QTest::newRow(qPrintable(n)) << n;
    }
    // Tab and Shift+Tab in every state a user reaches.
    void tabulacion() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes; // a check on leaving a field never waits for a user
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        QVERIFY(ventana);
        auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
        if (cadena)
            QVERIFY2(cadena->Carga(), qPrintable(mensajes.textos().join(u'|')));
        QVERIFY(Activa(ventana.get()));
        QApplication::processEvents();
        QStringList faltas = FaltasDeTabulacion(ventana.get(), nombre, QString(), [] {});
        if (auto* lista = qobject_cast<EditorRenglones*>(ventana.get())) {
            // As a user adds: the add button takes the focus, then acts.
            const auto agrega = [lista] {
                if (lista->Command1(0)->isVisible())
                    lista->Command1(0)->setFocus(Qt::TabFocusReason);
                lista->Agrega();
            };
            for (const QString& f :
                 FaltasDeTabulacion(ventana.get(), nombre, QStringLiteral("alta"), agrega))
                faltas << QStringLiteral("adding: ") + f;
        }
        for (const OtroEstado& e : OtrosEstados()) {
            if (nombre != QLatin1String(e.pantalla))
                continue;
            auto* lista =
                e.lista ? ventana->findChild<QTreeWidget*>(QLatin1String(e.lista)) : nullptr;
            auto* boton = ventana->findChild<QAbstractButton*>(QLatin1String(e.boton));
            QVERIFY(boton && (!e.lista || (lista && lista->topLevelItemCount() > 0)));
            QList<QPair<tallix::TalEdit*, QString>> numeros;
            for (const auto& [caja, valor] : e.numeros) {
                numeros.append({ventana->findChild<tallix::TalEdit*>(QLatin1String(caja)),
                                QString::fromLatin1(valor)});
                QVERIFY(numeros.last().first);
            }
            const auto entra = [lista, boton, numeros] {
                for (const auto& [caja, valor] : numeros)
                    caja->setText(valor);
                if (lista) {
                    lista->setFocus(Qt::TabFocusReason);
                    lista->setCurrentItem(lista->topLevelItem(0));
                }
                boton->click();
            };
            entra();
            QVERIFY(ventana->findChild<QWidget*>(QLatin1String(e.visible))->isVisible());
            for (const QString& f :
                 FaltasDeTabulacion(ventana.get(), nombre, QLatin1String(e.estado), entra))
                faltas << QLatin1String(e.estado) + QStringLiteral(": ") + f;
        }
        mensajes.limpia();
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }

    // Enter and the keypad's Enter on a focused button press it, once, on
    // every window: its first button of the Tab order.
    void enter_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        for (const QString& n : PantallasRegistradas()) {
            const std::unique_ptr<QWidget> w = CreaVentana(n);
            const QList<QPushButton*> botones = w->findChildren<QPushButton*>();
            if (std::none_of(botones.begin(), botones.end(),
                             [](const QPushButton* b) { return !b->isHidden(); }))
                continue; // no button to press (the main window)
            QTest::newRow(qPrintable(n + QStringLiteral(" Enter")))
                << n << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(n + QStringLiteral(" keypad Enter")))
                << n << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void enter() {
        QFETCH(QString, nombre);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        ui::CapturaMensajes mensajes; // what the button shows is recorded, not checked
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
        if (cadena)
            QVERIFY2(cadena->Carga(), qPrintable(mensajes.textos().join(u'|')));
        QVERIFY(Activa(ventana.get()));
        QApplication::processEvents();
        // The first button Tab reaches from where the focus stands.
        QWidget* desde = QApplication::focusWidget() ? QApplication::focusWidget() : ventana.get();
        QPushButton* boton = nullptr;
        for (QWidget* w = desde->nextInFocusChain(); w != desde && !boton;
             w = w->nextInFocusChain()) {
            auto* b = qobject_cast<QPushButton*>(w);
            if (b && b->window() == ventana.get() && b->isVisible() && b->isEnabled() &&
                (b->focusPolicy() & Qt::TabFocus))
                boton = b;
        }
        QVERIFY2(boton, "no button takes the focus");
        boton->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), boton);
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        QTest::keyClick(boton, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(pulsado.count(), 1);
        mensajes.limpia();
    }

    // The pickers' navigator moves by keyboard wherever the focus stands.
    void selectorPorTeclado_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QList<int>>("teclas");
        // The row reached: from the first when not negative, from the last when negative.
        QTest::addColumn<int>("fila");
        for (const char* n : {"FRubros", "FActividad"}) {
            const QString nombre = QString::fromLatin1(n);
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Down Down")))
                << nombre << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Right Left Right")))
                << nombre << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Right} << 1;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Up at the first")))
                << nombre << QList<int>{Qt::Key_Up} << 0;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End")))
                << nombre << QList<int>{Qt::Key_End} << -1;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End Up")))
                << nombre << QList<int>{Qt::Key_End, Qt::Key_Up} << -2;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End Home")))
                << nombre << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Page Down")))
                << nombre << QList<int>{Qt::Key_PageDown} << 10;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Page Down Down Page Up")))
                << nombre << QList<int>{Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp} << 1;
        }
    }
    void selectorPorTeclado() {
        QFETCH(QString, nombre);
        QFETCH(QList<int>, teclas);
        QFETCH(int, fila);
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* selector = qobject_cast<Selector*>(ventana.get());
        QVERIFY(selector);
        QVERIFY(Activa(selector));
        const int cuenta = selector->Data1()->RecordCount();
        QVERIFY2(cuenta > 11, qPrintable(QString::number(cuenta)));
        // The focus on "Correcto", as the picker opens; then on "Cancelar".
        QCOMPARE(QApplication::focusWidget(), selector->Command1(0));
        for (int i = 0; i < teclas.size(); ++i) {
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco, Qt::Key(teclas[i]));
            QCOMPARE(QApplication::focusWidget(), foco); // the keys move the row, not the focus
            if (i == 0)
                selector->Command1(1)->setFocus(Qt::TabFocusReason);
        }
        const int esperada = fila >= 0 ? fila : cuenta + fila;
        QCOMPARE(selector->Data1()->Posicion(), esperada);
        // Enter on "Correcto" takes the row reached.
        const QString elegido = selector->FilaActual()->nombre;
        selector->Command1(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(selector->Command1(0), Qt::Key_Return);
        QVERIFY(selector->Elegida());
        QCOMPARE(selector->Elegida()->nombre, elegido);
        QCOMPARE(selector->Label2()->text(), elegido);
    }
};

QTEST_MAIN(TstTabulacion)
#include "tst_tabulacion.moc"

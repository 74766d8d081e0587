#pragma once

// Every library's screens registered by name, as the program's main does, for
// the tests that walk every window; and the states of a screen a user reaches,
// so that each of those tests looks at every screen as it is used, not only as
// it opens.

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "app/PantallasShell.h"
#include "complexity/RegistraPantallas.h"
#include "forms/categorization/RegistraPantallas.h"
#include "forms/gaseous/RegistraPantallas.h"
#include "forms/general/RegistraPantallas.h"
#include "forms/impact/RegistraPantallas.h"
#include "forms/pressure/RegistraPantallas.h"
#include "forms/waste_industrial/RegistraPantallas.h"
#include "forms/waste_nonindustrial/RegistraPantallas.h"
#include "output/FGeneraDisco.h"
#include "output/FLecturaDisco.h"
#include "output/RegistraPantallas.h"
#include "pages/EditorRenglones.h"
#include "platform/ui/Accesible.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/SelectorCarpeta.h"
#include "renewal/FRenChe3.h"
#include "renewal/FRenChe4.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"
#include "tests/output/Llenado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QMap>
#include <QTest>

#include <functional>

namespace quorvel::test {

// A test function's rows: one per registered window, in a column "nombre".
inline void FilasDePantallas() {
    QTest::addColumn<QString>("nombre");
    for (const QString& n : PantallasRegistradas())
        QTest::newRow(qPrintable(n)) << n;
}

// Faults gathered over a window's states (fault -> where it showed), one line
// each, for a test's failure message.
inline QString InformeDeFaltas(const QMap<QString, QStringList>& faltas) {
    QStringList informe;
    for (auto it = faltas.cbegin(); it != faltas.cend(); ++it)
        informe << it.key() + QStringLiteral(" [") + it.value().join(QStringLiteral("; ")) +
                       QLatin1Char(']');
    return informe.isEmpty() ? QString() : QLatin1Char('\n') + informe.join(u'\n');
}

inline void RegistraTodasLasPantallas() {
    RegistraPantallasShell();
    RegistraPantallasGeneral();
    RegistraPantallasComplejidad();
    RegistraPantallasGaseosos();
    RegistraPantallasResiduosIndustriales();
    RegistraPantallasResiduosNoIndustriales();
    RegistraPantallasImpacto();
    RegistraPantallasSalida();
    RegistraPantallasCategorizacion();
    RegistraPantallasPresion();
    RegistraPantallasRenovacion();
}

// ---- The states of a screen ---------------------------------------------------
//
// A test that looks at every screen as it is used goes, for each registered
// name:
//
//     for (const test::EstadoPantalla& e : test::EstadosDe(nombre, carpetaDisco)) {
//         auto w = CreaVentana(nombre);            // a new window for each state
//         ... load it (a chain screen's Carga()) ...
//         QVERIFY(test::Muestra(w.get()));
//         QVERIFY2(e.entra(w.get()), qPrintable(e.nombre));
//         ... look at it ...
//         test::RecorreEmergentes(w.get(), [&](const QString& que, QWidget* emergente) {
//             ... look at it again: a pop-up list stands open ...
//         });
//     }

// One state a user reaches: its name and the steps that bring a window just
// opened (loaded and shown) to it. `entra` returns false when the window does
// not reach the state.
struct EstadoPantalla {
    QString nombre;
    std::function<bool(QWidget* ventana)> entra;
};

// Shows a window as a user meets it: active, with its pending events handled
// (focus moves run the screens' own rules).
inline bool Muestra(QWidget* ventana) {
    ventana->show();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    const bool activa = QTest::qWaitForWindowActive(ventana);
    QApplication::processEvents();
    return activa;
}

// Writes every form of the current establishment as an exchange disk into
// `carpeta`, for the reader's states; the text the writer shows when done.
inline QString GrabaDiscoDePrueba(const QString& carpeta) {
    FGeneraDisco g;
    if (!g.Carga())
        return QStringLiteral("no carga");
    for (int i = 0; i < g.LV1->cuenta(); ++i)
        g.LV1->setMarcado(g.LV1->item(i), true);
    g.CF1->setValor(carpeta);
    g.Command1_Click(0);
    return g.Label3->text();
}

// The small filled establishment every window is opened on: three rows in every table of every
// form, the starting rows of the forms that have them, the rows of the tables no exchange file
// carries, and a residue stored in the period for the renewal. It becomes the current one.
inline void LlenaEstablecimientoDePrueba(int idEst) {
    const QString cuit = QStringLiteral("20-12345678/6");
    LlenaEstablecimiento(idEst, cuit);
    Module1& m = M();
    m.IdEstActual = idEst;
    m.CuitActual = cuit;
    m.RazonSocialActual = QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"");
    m.PlantaActual = QStringLiteral("PLANTA ÑANDÚ");
    CreaFormularioA();
    CreaFormularioB();
    CreaFormularioC(idEst);
    m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgos (IdEst) VALUES (?)"), {idEst});
    m.BaseE->exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, 1)"), {idEst});
    m.BaseE->exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo, IdResiduo, Kilos, "
                                 "FechaAlmacen) VALUES (?, 1, 1, 1000000, ?)"),
                  {idEst, double(QDate(1899, 12, 30).daysTo(QDate(1, 6, 1)))});
    if (m.BaseE
            ->scalar(QStringLiteral("SELECT count(*) FROM Calculo WHERE IdEst = ? AND Periodo = 1"),
                     {idEst})
            .toLong() == 0)
        m.BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (?, 1)"),
                      {idEst});
}

// The current rows each window starts from (a window may change them).
inline void FijaActuales(int idEst) {
    Module1& m = M();
    m.IdEstActual = idEst;
    m.IdResiduoActual = 1;
    m.EquipoActual = 1;
    m.ConductoActual = 1;
    m.DifusaActual = 1;
    m.TipoGaseosoActual = 1;
    m.PeriodoActual = 1;
}

namespace detalle {

// Clicks `b` as a user does: the button takes the focus, then acts.
inline bool Pulsa(QPushButton* b) {
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (!b->isVisible() || !b->isEnabled())
        return false;
    b->click();
    QApplication::processEvents();
    return true;
}

// The disk reader with the first identity file of `carpeta` shown.
inline FLecturaDisco* DiscoLeido(QWidget* ventana, const QString& carpeta) {
    auto* p = qobject_cast<FLecturaDisco*>(ventana);
    if (!p)
        return nullptr;
    p->CF1->setValor(carpeta);
    QApplication::processEvents();
    if (p->File1->count() == 0)
        return nullptr;
    p->File1->setCurrentRow(0);
    return Pulsa(p->Command5[0]) && !p->Frame1->isHidden() ? p : nullptr;
}

} // namespace detalle

// The states of the window registered as `nombre`: as opened; a list page
// adding a row; the disk reader after each of its buttons that changes what it
// shows (on the exchange disk `carpetaDisco` holds; none without it); the
// renewal's constituents shown (given a residue in the period) and its fee
// worked out. Pickers and dialogs are registered windows and are looked at as
// they open.
inline QList<EstadoPantalla> EstadosDe(const QString& nombre, const QString& carpetaDisco = {}) {
    QList<EstadoPantalla> estados{{QStringLiteral("como se abre"), [](QWidget*) { return true; }}};
    const std::unique_ptr<QWidget> muestra = CreaVentana(nombre);
    if (qobject_cast<EditorRenglones*>(muestra.get())) {
        estados.append({QStringLiteral("agregando un renglón"), [](QWidget* w) {
                            auto* lista = qobject_cast<EditorRenglones*>(w);
                            // As a click does, the add button takes the focus before it acts.
                            if (lista->Command1(0)->isVisible())
                                lista->Command1(0)->setFocus(Qt::MouseFocusReason);
                            lista->Agrega();
                            QApplication::processEvents();
                            return lista->estado() == EditorRenglones::EnAlta;
                        }});
    }
    if (qobject_cast<FLecturaDisco*>(muestra.get()) && !carpetaDisco.isEmpty()) {
        estados.append({QStringLiteral("Ver Información"), [carpetaDisco](QWidget* w) {
                            return detalle::DiscoLeido(w, carpetaDisco) != nullptr;
                        }});
        estados.append({QStringLiteral("Nuevo Establecimiento"), [carpetaDisco](QWidget* w) {
                            FLecturaDisco* p = detalle::DiscoLeido(w, carpetaDisco);
                            return p && detalle::Pulsa(p->Command1[0]) && p->Text1[0]->isVisible();
                        }});
        estados.append({QStringLiteral("un establecimiento elegido"), [carpetaDisco](QWidget* w) {
                            FLecturaDisco* p = detalle::DiscoLeido(w, carpetaDisco);
                            if (!p || p->LV1->cuenta() == 0)
                                return false;
                            p->LV1->setCurrentItem(p->LV1->item(0));
                            p->LV1_ItemClick(p->LV1->item(0));
                            QApplication::processEvents();
                            return p->Command1[1]->isVisible();
                        }});
        estados.append({QStringLiteral("Agrega al Establecimiento"), [carpetaDisco](QWidget* w) {
                            FLecturaDisco* p = detalle::DiscoLeido(w, carpetaDisco);
                            if (!p || p->LV1->cuenta() == 0)
                                return false;
                            p->LV1_ItemClick(p->LV1->item(0));
                            return detalle::Pulsa(p->Command1[1]) && p->Text1[0]->isVisible();
                        }});
        estados.append({QStringLiteral("Cancelar del destino"), [carpetaDisco](QWidget* w) {
                            FLecturaDisco* p = detalle::DiscoLeido(w, carpetaDisco);
                            return p && detalle::Pulsa(p->Command1[0]) &&
                                   detalle::Pulsa(p->Command1[4]) && p->Command1[0]->isVisible();
                        }});
    }
    if (qobject_cast<FRenChe3*>(muestra.get())) {
        estados.append({QStringLiteral("constituyentes"), [](QWidget* w) {
                            auto* p = qobject_cast<FRenChe3*>(w);
                            if (p->LV1->cuenta() == 0)
                                return false;
                            p->LV1->setFocus(Qt::MouseFocusReason);
                            p->LV1->setCurrentItem(p->LV1->item(0));
                            return detalle::Pulsa(p->Command1_1) && p->LV2->isVisible();
                        }});
    }
    if (qobject_cast<FRenChe4*>(muestra.get())) {
        estados.append({QStringLiteral("tasa calculada"), [](QWidget* w) {
                            auto* p = qobject_cast<FRenChe4*>(w);
                            const QList<QPair<int, const char*>> datos = {
                                {2, "12"}, {3, "250"}, {4, "1"}, {5, "10"}};
                            for (const auto& [caja, valor] : datos)
                                p->IntText1[caja]->setText(QLatin1String(valor));
                            return detalle::Pulsa(p->Command1[2]) && p->Command1[1]->isVisible();
                        }});
    }
    return estados;
}

// The toolkit's dialogs the program opens, as it builds them: the folder
// chooser (0) and the file to export to (1) in `carpeta`, the printer (2) for
// `impresora`.
inline std::unique_ptr<QDialog> DialogoDelSistema(int cual, const QString& carpeta,
                                                  QPrinter* impresora) {
    if (cual == 0)
        return ui::DialogoCarpeta(nullptr, QStringLiteral("Carpeta"), carpeta);
    if (cual == 1)
        return ui::DialogoGuardar(nullptr, QStringLiteral("Exportar"),
                                  QDir(carpeta).filePath(QStringLiteral("a.pdf")),
                                  QStringLiteral("PDF (*.pdf)"));
    auto dialogo = std::make_unique<QPrintDialog>(impresora);
    ui::NombraDialogo(dialogo.get());
    return dialogo;
}

// The widgets of `ventana` a user sees now.
inline QSet<const QWidget*> Visibles(const QWidget* ventana) {
    QSet<const QWidget*> visibles;
    for (const QWidget* w : ventana->findChildren<QWidget*>())
        if (w->isVisibleTo(ventana))
            visibles.insert(w);
    return visibles;
}

// Runs `visita` once for each pop-up list of `ventana` in the state it stands
// in, while that list stands open: the drop-down of each list box (`emergente`
// is the drop-down's window), and whatever a control shows when it takes the
// focus, as a click gives it (`emergente` is the widget that appeared);
// `control` is the control that opened it. Each control a user can focus takes
// the focus in turn, so the window ends in another state than it started in.
using VisitaEmergente =
    std::function<void(const QString& que, QWidget* emergente, QWidget* control)>;
inline void RecorreEmergentes(QWidget* ventana, const VisitaEmergente& visita) {
    QList<QPointer<QWidget>> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (w->isVisibleTo(ventana) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            controles.append(w);
    for (const QPointer<QWidget>& w : controles) {
        auto* lista = qobject_cast<QComboBox*>(w.data());
        if (!lista || !lista->isVisibleTo(ventana) || !lista->isEnabled() || lista->count() == 0)
            continue;
        lista->setFocus(Qt::MouseFocusReason);
        lista->showPopup();
        QApplication::processEvents();
        if (lista->view()->isVisible())
            visita(QStringLiteral("lista desplegable de ") + lista->objectName(),
                   lista->view()->window(), lista);
        lista->hidePopup();
        QApplication::processEvents();
    }
    for (const QPointer<QWidget>& w : controles) {
        if (!w || !w->isVisibleTo(ventana) || !w->isEnabled() || !ventana->isVisible())
            continue;
        const QSet<const QWidget*> antes = Visibles(ventana);
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QWidget* nuevo = nullptr;
        for (QWidget* v : ventana->findChildren<QWidget*>()) {
            if (!nuevo && v->isVisibleTo(ventana) && !antes.contains(v) && v != w &&
                !w->isAncestorOf(v))
                nuevo = v;
        }
        if (nuevo)
            visita(QStringLiteral("foco en ") + w->objectName(), nuevo, w);
    }
}

} // namespace quorvel::test

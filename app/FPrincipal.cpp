/*
 * Main window of the program. It is frameless, with a white background that paints the program's
 * name faintly, a version label kept near the right edge, and two labels naming the current
 * establishment's company and plant. Its menus open other screens by name through MuestraPantalla.
 * Activa is called after each screen returns and on each activation, so the labels and menus
 * follow M().IdEstActual. The form menus first read form A's row through FormularioGeneral and
 * choose by its CodRubro whether the form may open. Leaving closes the six databases and then
 * calls FinPrograma.
 */
#include "app/FPrincipal.h"

#include "app/Arranque.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "pages/Diseno.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace quorvel {

// The exit step is a variable that can be replaced. By default it ends the event loop with code 0,
// so EjecutaPrograma then returns 0.
std::function<void()> FPrincipal::FinPrograma = [] { QCoreApplication::exit(0); };

namespace {

const QString kFaltaGeneral = QStringLiteral("PRIMERO DEBE DEBE INGRESAR EL FORMULARIO GENERAL");
// This wording is used only by Mnu0203_Click.
const QString kFaltaGeneralC = QStringLiteral("PRIMERO DEBE INGRESAR EL FORMULARIO GENERAL");
// Ends in a carriage return, so each caller's own conclusion follows on a new line.
const QString kNoIndustrial =
    QStringLiteral("EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES NO INDUSTRIAL\r");
const QString kTituloResiduos =
    QStringLiteral("DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES");

// The program's icon: its initial on a dark brown disc.
QIcon Icono() {
    // A 64-pixel transparent square holding a 60-pixel disc, with a 2-pixel margin on every side.
    QPixmap imagen(64, 64);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x80, 0x40, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 60, 60);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPixelSize(40);
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(imagen.rect(), Qt::AlignCenter, QStringLiteral("M"));
    return QIcon(imagen);
}

// White background with the program's name drawn faintly in the middle.
class Fondo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The letter size is a sixth of the height with a floor of 24 px: 600 px high gives 100 px,
    // while 120 px high gives 24.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont letra(QStringLiteral("Arial"));
        letra.setBold(true);
        letra.setPixelSize(std::max(24, height() / 6));
        p.setFont(letra);
        p.setPen(QColor(0xEE, 0xE4, 0xD8));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Mivra"));
    }
};

} // namespace

FPrincipal::FPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FPrincipal"));
    setWindowTitle(QStringLiteral("Mivra"));
    // Frameless, so Arranca sets the geometry to the screen's available area before maximising.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    setWindowIcon(Icono());
    auto* centro = new Fondo(this);
    setCentralWidget(centro);

    // Placeholder text: Activa replaces it with the version numbers.
    Label2 = new QLabel(QStringLiteral("Versión 1.0.0"), centro);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    Label2->setFont(arial);
    Label2->setStyleSheet(QStringLiteral("color: #804000; background: transparent;"));
    Label2->setGeometry(ui::RectTwips(8700, 120, 2535, 255));

    const QFont sans = LetraDialogo(9.75, true);
    // Placeholder texts: Activa fills or clears both labels.
    Label1_0 = new QLabel(QStringLiteral("Label1"), centro);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(ui::RectTwips(60, 180, 6735, 255));
    Label1_1 = new QLabel(QStringLiteral("Label1"), centro);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setGeometry(ui::RectTwips(60, 480, 6735, 255));
    for (QLabel* l : {Label1_0, Label1_1}) {
        l->setFont(sans);
        l->setStyleSheet(QStringLiteral("color: #0000C0; background: transparent;"));
    }

    QMenuBar* barra = menuBar();
    // Both the menu and the menu's action carry the name, so a search by name finds either one.
    Mnu0100 = barra->addMenu(QStringLiteral("Establecimientos"));
    Mnu0100->setObjectName(QStringLiteral("Mnu0100"));
    Mnu0100->menuAction()->setObjectName(QStringLiteral("Mnu0100"));
    Accion(Mnu0100, "altaest", QStringLiteral("Archivo de Establecimientos"),
           &FPrincipal::altaest_Click);
    Accion(Mnu0100, "HabEsta", QStringLiteral("Seleccionar Establecimiento"),
           &FPrincipal::HabEsta_Click);

    Mnu0200 = barra->addMenu(QStringLiteral("Mivra"));
    Mnu0200->setObjectName(QStringLiteral("Mnu0200"));
    Mnu0200->menuAction()->setObjectName(QStringLiteral("Mnu0200"));
    Accion(Mnu0200, "Mnu0201", QStringLiteral("Formulario General"), &FPrincipal::Mnu0201_Click);
    Accion(Mnu0200, "Mnu0202", QStringLiteral("Formulario Base de Categorización"),
           &FPrincipal::Mnu0202_Click);
    Accion(Mnu0200, "Mnu0203", QStringLiteral("Formulario Impácto Ambiental"),
           &FPrincipal::Mnu0203_Click);
    Accion(Mnu0200, "Mnu0204", QStringLiteral("Formulario Efluentes Gaseosos"),
           &FPrincipal::Mnu0204_Click);
    Accion(Mnu0200, "Mnu0205",
           QStringLiteral("Formulario Generadores de Residuos Especiales Industriales"),
           &FPrincipal::Mnu0205_Click);
    Accion(Mnu0200, "Mnu020501",
           QStringLiteral("Formulario Generadores de Residuos Especiales NO Industriales"),
           &FPrincipal::Mnu020501_Click);
    Accion(Mnu0200, "Mnu0206", QStringLiteral("Formulario Aparatos Sometidos a Presión"),
           &FPrincipal::Mnu0206_Click);
    Accion(Mnu0200, "Mnu0207", QStringLiteral("Renovación Certificado de Habilitación Especial"),
           &FPrincipal::Mnu0207_Click);

    // These entries are actions placed straight on the menu bar, with no submenu, so their
    // visibility is set on the returned action.
    Mnu0300 = AccionBarra("Mnu0300", QStringLiteral("Imprimir "), &FPrincipal::Mnu0300_Click);
    Mnu0400 =
        AccionBarra("Mnu0400", QStringLiteral("Calculo de N.C.A."), &FPrincipal::Mnu0400_Click);
    Mnu0500 =
        AccionBarra("Mnu0500", QStringLiteral("Grabación de Discos"), &FPrincipal::Mnu0500_Click);
    Mnu0600 =
        AccionBarra("Mnu0600", QStringLiteral("Lectura de Discos"), &FPrincipal::Mnu0600_Click);
    Mnu0900 = AccionBarra("Mnu0900", QStringLiteral("Salir"), &FPrincipal::Mnu0900_Click);

    // Hidden from the start: nothing is current yet, and the N.C.A. screen and
    // the disk reader are never offered.
    Mnu0200->menuAction()->setVisible(false);
    Mnu0300->setVisible(false);
    Mnu0400->setVisible(false);
    Mnu0500->setVisible(false);
    Mnu0600->setVisible(false);
}

// The object name lets an action be found by name; triggered calls the given member on this
// window.
QAction* FPrincipal::Accion(QMenu* menu, const char* nombre, const QString& texto,
                            void (FPrincipal::*handler)()) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    connect(a, &QAction::triggered, this, handler);
    return a;
}

QAction* FPrincipal::AccionBarra(const char* nombre, const QString& texto,
                                 void (FPrincipal::*handler)()) {
    QAction* a = menuBar()->addAction(texto);
    a->setObjectName(QLatin1String(nombre));
    connect(a, &QAction::triggered, this, handler);
    return a;
}

// Returning to this window from any other window refreshes the labels and menus before the base
// class handles the event.
bool FPrincipal::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        Activa();
    return QMainWindow::event(e);
}

// The base class lays out first, so the central widget's new width is known when the label is
// placed.
void FPrincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    UbicaVersion();
}

// A current establishment fills the labels but does not show the menus here; only HabEsta_Click
// shows them. With none, the menus are hidden and the labels cleared.
void FPrincipal::Activa() {
    Module1& m = M();
    if (m.IdEstActual != 0) {
        Label1_0->setText(m.RazonSocialActual);
        Label1_1->setText(m.PlantaActual);
    } else {
        MuestraMenus(false);
        Label1_0->clear();
        Label1_1->clear();
    }
    // The numbers come from compile-time macros.
    Label2->setText(QStringLiteral("Versión: %1.%2.%3")
                        .arg(QUORVEL_VERSION_MAJOR)
                        .arg(QUORVEL_VERSION_MINOR)
                        .arg(QUORVEL_VERSION_PATCH)
                        .trimmed());
    UbicaVersion();
}

void FPrincipal::UbicaVersion() {
    // Keeps a 100-twip margin from the right edge whatever the screen size.
    const QWidget* area = centralWidget();
    // x is the central width minus the label width minus 100 twips, and y is 50 twips. For
    // example, 1000 px minus a 200 px label leaves 800 px minus the margin.
    Label2->move(area->width() - Label2->width() - ui::PixelesDeTwips(100), ui::PixelesDeTwips(50));
}

// Mnu0600 is not touched here, so it stays hidden as the constructor left it.
void FPrincipal::MuestraMenus(bool visibles) {
    Mnu0200->menuAction()->setVisible(visibles);
    Mnu0300->setVisible(visibles);
    Mnu0500->setVisible(visibles);
    // The N.C.A. entry is only ever hidden.
    if (!visibles)
        Mnu0400->setVisible(false);
}

// The refresh comes after the screen returns, for example once FEstable has set IdEstActual to 0.
void FPrincipal::Abre(const QString& pantalla) {
    MuestraPantalla(pantalla, this);
    Activa();
}

// --- Unguarded entries ----------------------------------------------------

void FPrincipal::altaest_Click() {
    Abre(QStringLiteral("FEstable"));
}
// The form menus appear only when the selection screen leaves an establishment current.
void FPrincipal::HabEsta_Click() {
    MuestraPantalla(QStringLiteral("HabilitaEstab"), this);
    MuestraMenus(M().IdEstActual != 0);
    Activa();
}
void FPrincipal::Mnu0201_Click() {
    Abre(QStringLiteral("FA1"));
}
void FPrincipal::Mnu0300_Click() {
    Abre(QStringLiteral("FImpresion"));
}
void FPrincipal::Mnu0400_Click() {
    Abre(QStringLiteral("FNCA"));
}
void FPrincipal::Mnu0500_Click() {
    Abre(QStringLiteral("FGeneraDisco"));
}
void FPrincipal::Mnu0600_Click() {
    Abre(QStringLiteral("FLecturaDisco"));
}

// --- Guarded entries ------------------------------------------------------

bool FPrincipal::FormularioGeneral(const QString& mensajeFalta) {
    // The count is kept in M().CantRegistros. On success, callers read the establishment's row
    // from M().RsAEstablecimiento and close it themselves.
    Module1& m = M();
    m.CantRegistros = AbreAEstablecimiento(m.IdEstActual);
    if (m.CantRegistros == 0) {
        ui::MuestraAviso(mensajeFalta);
        return false;
    }
    return true;
}

void FPrincipal::Mnu0202_Click() {
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    // The messages call an establishment with a CodRubro of 0 non-industrial.
    if (M().RsAEstablecimiento.field(QStringLiteral("CodRubro")).toLong() == 0) {
        ui::MuestraAviso(kNoIndustrial +
                         QStringLiteral("POR LO TANTO NO PUEDE INGRESAR EL FORMULARIO BASE "
                                        "DE CATEGORIZACIÓN"));
        return;
    }
    M().RsAEstablecimiento.Close();
    Abre(QStringLiteral("FB1"));
}

void FPrincipal::Mnu0203_Click() {
    if (!FormularioGeneral(kFaltaGeneralC))
        return;
    Module1& m = M();
    if (m.RsAEstablecimiento.field(QStringLiteral("CodRubro")).toLong() == 0) {
        ui::MuestraAviso(kNoIndustrial +
                         QStringLiteral("POR LO TANTO NO PUEDE INGRESAR EL FORMULARIO DE "
                                        "IMPACTO AMBIENTAL"));
        return;
    }
    // The flag is kept as the text of the number. Any non-zero value, -1 for example, chooses
    // FC1P; 0 chooses FC1I.
    m.PreexistenteActual =
        QString::number(m.RsAEstablecimiento.field(QStringLiteral("Preexistente")).toLong());
    const bool preexistente = m.PreexistenteActual.toLongLong() != 0;
    m.RsAEstablecimiento.Close();
    Abre(preexistente ? QStringLiteral("FC1P") : QStringLiteral("FC1I"));
}

void FPrincipal::Mnu0204_Click() {
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    M().RsAEstablecimiento.Close();
    Abre(QStringLiteral("FD11"));
}

void FPrincipal::Mnu0205_Click() {
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    if (M().RsAEstablecimiento.field(QStringLiteral("CodRubro")).toLong() == 0) {
        ui::MuestraAviso(kNoIndustrial +
                         QStringLiteral("POR LO TANTO NO PUEDE INGRESAR LA DECLARACIÓN "
                                        "JURADA DE INDUSTRIALES"));
        return;
    }
    M().RsAEstablecimiento.Close();
    Abre(QStringLiteral("FE11"));
}

void FPrincipal::Mnu020501_Click() {
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    // This is the reverse of the test above: only a CodRubro of 0 may open the non-industrial
    // declaration.
    if (M().RsAEstablecimiento.field(QStringLiteral("CodRubro")).toLong() != 0) {
        ui::MuestraAviso(QStringLiteral(
            "EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES INDUSTRIAL\r"
            "POR LO TANTO NO PUEDE INGRESAR LA DECLARACIÓN JURADA DE NO INDUSTRIALES"));
        return;
    }
    M().RsAEstablecimiento.Close();
    Abre(QStringLiteral("FEC1"));
}

void FPrincipal::Mnu0206_Click() {
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    M().RsAEstablecimiento.Close();
    Abre(QStringLiteral("FF1"));
}

void FPrincipal::Mnu0207_Click() {
    Module1& m = M();
    // Reset on every call, so the value from an earlier establishment does not carry over; -1
    // marks non-industrial.
    m.NoIndustrial = 0;
    if (!FormularioGeneral(kFaltaGeneral))
        return;
    if (m.RsAEstablecimiento.field(QStringLiteral("CodRubro")).toLong() == 0)
        m.NoIndustrial = -1;
    m.RsAEstablecimiento.Close();

    // The residues come from a different source for a non-industrial establishment; both are read
    // below from RsTrabajo.
    m.CantRegistros =
        m.NoIndustrial == -1 ? AbreDatosRE1(m.IdEstActual, -1) : AbreDatos(m.IdEstActual, -1);
    if (m.CantRegistros == 0) {
        m.RsTrabajo.Close();
        return;
    }
    bool falla = false;
    // Every residue is checked, and each mismatch gets its own warning rather than stopping at the
    // first.
    for (m.RsTrabajo.MoveFirst(); !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        const qint64 residuo = m.RsTrabajo.field(QStringLiteral("IdResiduo")).toLong();
        // The sum is read as Currency, so that it compares with Cantidad in the same type.
        m.RsAuxiliar.open(*m.BaseE,
                          QStringLiteral("SELECT sum(Masa) AS TotalMasa FROM Constituyentes"
                                         " WHERE IdEst = ? AND IdResiduo = ?"),
                          {db::Value(qint64(m.IdEstActual)), db::Value(residuo)},
                          db::RecordsetKind::Snapshot,
                          {{QStringLiteral("TotalMasa"), db::ColumnType::Currency}});
        // No constituent row gives Null, read as 0.
        const db::Currency total = m.RsAuxiliar.field(QStringLiteral("TotalMasa")).toCurrency();
        m.RsAuxiliar.Close();
        // A Cantidad of 120.5 against constituents of 100 and 20 gives 120.5 ≠ 120, and the
        // residue number is named.
        if (m.RsTrabajo.field(QStringLiteral("Cantidad")).toCurrency() != total) {
            ui::MuestraAviso(QStringLiteral("NO COINCIDE LA SUMA DE LOS KILOS Y LOS "
                                            "CONSTITUYENTES EN EL RESIDUO Nº ") +
                                 QString::number(residuo),
                             kTituloResiduos);
            falla = true;
        }
    }
    m.RsTrabajo.Close();
    // The renewal screen opens only when no residue failed; with no residues the function has
    // already returned.
    if (!falla)
        Abre(QStringLiteral("FRenChe"));
}

// --- Exit -----------------------------------------------------------------

void FPrincipal::Mnu0900_Click() {
    // EjecutaPrograma calls CierraBases again after the loop ends; by then each pointer has been
    // reset, so that call closes nothing.
    CierraBases();
    FinPrograma();
}

} // namespace quorvel

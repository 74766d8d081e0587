/*
 * Builds the "CALCULO N.C.A." screen and runs the industrial N.C.A. calculation for the current
 * establishment. The constructor lays out frames, captions and result labels, then hides the
 * results, the print options and the helper widgets. The first press of Command1(0) calls Calcula.
 * It checks that the general and categorization forms exist, computes through CalculaNCA, fills
 * the labels and the hidden List1, and then Graba writes the NCA row. Once calculado_ is set, the
 * same button prints through Imprime, with the Option1 pair picking the destination. Command1(1)
 * closes M().RsTrabajo and leaves the chain.
 */
#include "complexity/FNCA.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "output/FExhibeReporte.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

namespace {

// Page size given to VentanaPagina, in the same coordinate units that every position below passes
// to ui::RectTwips.
constexpr int kAncho = 9600;
constexpr int kAlto = 7500;

// One placed caption: indice picks the widget slot and the suffix of its object name, texto its
// caption (empty for value labels), and x, y, ancho its place. The constructor fixes every height
// at 255.
struct Rotulo {
    int indice;
    const char* texto;
    int x, y, ancho;
};

// Label1(i) captions and where they stand; Lbl(i) values beside some of them.
const Rotulo kLabel1[] = {
    {0, "N° Expediente Formulario General", 240, 720, 2700},
    {1, "Fecha", 6000, 720, 900},
    {2, "N° de Expediente Categorización", 240, 1000, 2700},
    {3, "Razón Social", 240, 1000, 1300},
    {4, "Planta", 240, 1280, 1300},
    {5, "Identificación Industria", 240, 1280, 2700},
    {6, "Efluentes y Residuos", 360, 1800, 3000},
    {7, "Rubro", 360, 2300, 1000},
    {8, "Actividad", 4000, 2300, 1000},
    {9, "Riesgo", 360, 2800, 3000},
    {10, "Personal", 360, 3300, 1800},
    {11, "Potencia Instalada", 360, 3580, 1800},
    {12, "Superficie", 360, 3860, 1800},
    {13, "Zona", 360, 4380, 1000},
    {14, "Servicios", 4000, 4380, 1000},
};

// Lbl(i): (index, x, y, width)
const Rotulo kLbl[] = {
    {0, "", 3000, 720, 2000},  {1, "", 7000, 720, 2000},   {2, "", 3000, 1000, 2000},
    {3, "", 1600, 1000, 6000}, {4, "", 1600, 1280, 6000},  {5, "", 3000, 1280, 2000},
    {6, "", 1400, 2300, 2400}, {7, "", 5000, 2300, 2400},  {8, "", 2300, 3300, 1500},
    {9, "", 2300, 3580, 1500}, {10, "", 2300, 3860, 1500},
};

// The rows of the five terms: top and height of each frame.
const int kFilaY[] = {1700, 2200, 2700, 3200, 4280};
// Frame heights per row. The fourth row is taller because it holds Personal, Potencia Instalada
// and Superficie at 3300, 3580 and 3860. Label3(i) is centred on these: row 0 gives 1700 + 450/2 -
// 150 = 1775 for a label 300 high.
const int kFilaAlto[] = {450, 450, 450, 1030, 450};

// The general number form: a whole number without decimals, a half with the
// decimal comma.
QString General(double valor) {
    // A value counts as whole when truncating it to int64 and back leaves it unchanged: 7.0 prints
    // "7", while 7.5 fails the test and prints "7,5".
    if (valor == static_cast<double>(static_cast<std::int64_t>(valor)))
        return QString::number(static_cast<std::int64_t>(valor));
    // Up to seven significant digits, with the point then turned into a comma.
    return QString::number(valor, 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Formats the currency by its raw scaled value, using a pattern such as "###,###,##0".
QString Moneda(db::Currency c, const char* patron) {
    return ui::FormatoMoneda(c.raw(), QString::fromLatin1(patron));
}
QString Entero(std::int64_t v, const char* patron) {
    return ui::FormatoEntero(v, QString::fromLatin1(patron));
}

// Zone captions indexed by ResultadoNCA::Zona from 0 to 5; Calcula appends the zone points to
// them.
const char* const kZonas[] = {"Residencial Exclusiva --> ",
                              "Residencial Mixta --> ",
                              "Industrial Mixta --> ",
                              "Industrial Exclusiva --> ",
                              "Rural --> ",
                              "Parque Industrial --> "};

} // namespace

FNCA::FNCA(QWidget* parent) : PantallaCadena(parent) {
    setObjectName(QStringLiteral("FNCA"));
    VentanaPagina(this, kAncho, kAlto);
    auto* titulo = BandaTitulo(this, QStringLiteral("LabelTitulo"),
                               QStringLiteral("CALCULO N.C.A."), QRect(0, 0, kAncho, 600), 18);
    titulo->setStyleSheet(QStringLiteral("background-color: #800000; color: white;"));

    // Every label of the page is made through this helper, which names it so it can be found by
    // object name and places it through RectTwips.
    auto etiqueta = [this](const QString& nombre, const QString& texto, int x, int y, int ancho,
                           int alto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nombre);
        l->setGeometry(ui::RectTwips(x, y, ancho, alto));
        return l;
    };
    // Five boxed rows, one per term of the formula, inset 240 on each side so they span kAncho -
    // 480.
    for (int i = 0; i < 5; ++i) {
        auto* marco = new QFrame(this);
        marco->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        marco->setFrameShape(QFrame::Box);
        marco->setGeometry(ui::RectTwips(240, kFilaY[i], kAncho - 480, kFilaAlto[i]));
    }
    for (const Rotulo& r : kLabel1) {
        auto* l = etiqueta(QStringLiteral("Label1_%1").arg(r.indice), QString::fromUtf8(r.texto),
                           r.x, r.y, r.ancho, 255);
        // Captions 0, 2 and 5 are built but hidden, and so are their values. Captions 2 and 5 sit
        // at the same places as 3 and 4, so only Razón Social and Planta show on those rows.
        if (r.indice == 0 || r.indice == 2 || r.indice == 5)
            l->hide();
    }
    // kLbl lists each index from 0 to 10 once, which fills every slot of lbl_ that the later loops
    // walk.
    for (const Rotulo& r : kLbl) {
        lbl_[r.indice] =
            etiqueta(QStringLiteral("Lbl_%1").arg(r.indice), {}, r.x, r.y, r.ancho, 255);
        if (r.indice == 0 || r.indice == 2 || r.indice == 5)
            lbl_[r.indice]->hide();
    }
    // Label3(0) to Label3(4) show the five terms, right aligned near the right edge of their rows;
    // Label3(5) below holds the total.
    for (int i = 0; i < 5; ++i) {
        label3_[i] = etiqueta(QStringLiteral("Label3_%1").arg(i), {}, 7800,
                              kFilaY[i] + kFilaAlto[i] / 2 - 150, 1300, 300);
        label3_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label3_[i]->setFont(LetraDialogo(10, true));
    }
    auto* explica =
        etiqueta(QStringLiteral("Label1_15"),
                 QStringLiteral("AL SOLO EFECTO DE SU POSTERIOR CATEGORIZACIÓN, SE DETERMINA EL "
                                "SIGUIENTE NIVEL DE COMPLEJIDAD AMBIENTAL"),
                 240, 4900, kAncho - 480, 500);
    explica->setWordWrap(true);
    explica->setAlignment(Qt::AlignCenter);
    explica->setFont(LetraDialogo(8, true));
    auto* formula =
        etiqueta(QStringLiteral("Label2"), QStringLiteral("NCA = ER + Ru + Ri + Di + Lo ="), 1200,
                 5550, 4600, 480);
    formula->setFont(LetraDialogo(14, true));
    // The total, in large type on yellow, beside the formula text.
    label3_[5] = etiqueta(QStringLiteral("Label3_5"), {}, 5900, 5500, 1800, 560);
    label3_[5]->setFont(LetraDialogo(20, true));
    label3_[5]->setAlignment(Qt::AlignCenter);
    label3_[5]->setStyleSheet(QStringLiteral("background-color: yellow;"));

    // Destination of the printed sheet: Pantalla, checked by default, or Impresora. Imprime reads
    // only whether the first one is checked.
    const char* const opciones[] = {"Pantalla", "Impresora"};
    for (int i = 0; i < 2; ++i) {
        option1_[i] = new QRadioButton(QString::fromLatin1(opciones[i]), this);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option1_[i]->setGeometry(ui::RectTwips(360 + i * 1500, 6600, 1400, 300));
    }
    option1_[0]->setChecked(true);
    const char* const botones[] = {"Calcular", "Salir"};
    for (int i = 0; i < 2; ++i) {
        command1_[i] = new QPushButton(QString::fromLatin1(botones[i]), this);
        command1_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Not auto-default, so a button does not claim Enter when it gets focus.
        command1_[i]->setAutoDefault(false);
        command1_[i]->setGeometry(ui::RectTwips(6000 + i * 1700, 6600, 1560, 480));
        // i is captured by value so each button reports its own index.
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // List1 receives the calculation trace line by line, and List2 is scratch space for the text
    // round trip in Graba; both stay hidden.
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_ = new QListWidget(this);
    list2_->setObjectName(QStringLiteral("List2"));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
    // The filter catches Enter on the combo; see eventFilter.
    combo1_->installEventFilter(this);
    FuenteDialogo(this);

    // Loading: results and options hidden until a calculation starts.
    for (QLabel* l : label3_)
        l->hide();
    // Value labels start empty. Calcula fills 1, 3, 4 and 8 to 10 and clears 0.
    for (QLabel* l : lbl_)
        l->clear();
    // The destination choice appears only once there is something to print.
    for (QRadioButton* o : option1_)
        o->hide();
    list1_->hide();
    list2_->hide();
    combo1_->hide();
}

// Index 1 leaves: it closes the shared work recordset before closing the chain. Any other index
// calculates the first time and prints afterwards, because only a Calcula that found both forms
// sets calculado_.
void FNCA::Command1_Click(int indice) {
    if (indice == 1) {
        M().RsTrabajo.Close();
        cierraCadena();
        return;
    }
    if (calculado_)
        Imprime();
    else
        Calcula();
}

// Return or Enter on the combo is always swallowed. Focus moves to Calcular only when an item is
// selected, so with no choice the focus stays where it is.
bool FNCA::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == combo1_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (combo1_->currentIndex() >= 0)
                command1_[0]->setFocus();
            return true;
        }
    }
    // Other keys and other objects go to the base class filter.
    return PantallaCadena::eventFilter(objeto, evento);
}

void FNCA::Calcula() {
    Module1& m = M();
    // Each calculation starts with nothing selected in the combo.
    combo1_->setCurrentIndex(-1);
    ResultadoNCA r;
    bool encontrado = false;
    // Reads under Resguarda on BaseB. The lambda sets encontrado only after both form lookups
    // return rows and CalculaNCA has run, so an early return changes nothing on screen apart from
    // the notice.
    const bool leido = Resguarda(Operacion::Lee, m.BaseB.get(), [&] {
        ui::CursorEspera espera;
        // Each lookup overwrites CantRegistros; zero means the form is absent and stops the
        // calculation with a notice.
        m.CantRegistros = AbreAEstablecimiento(m.IdEstActual);
        if (m.CantRegistros == 0) {
            ui::MuestraAviso(QStringLiteral("NO ENCUENTRA EL FORMULARIO GENERAL"));
            return;
        }
        m.CantRegistros = AbreBGenerales(m.IdEstActual);
        if (m.CantRegistros == 0) {
            ui::MuestraAviso(QStringLiteral("NO ENCUENTRA EL FORMULARIO BASE DE CATEGORIZACION"));
            return;
        }
        r = CalculaNCA(LeeEntradasNCA(m.IdEstActual));
        encontrado = true;
    });
    // Nothing is shown or stored if Resguarda reports a failure or a form was missing; calculado_
    // stays false, so the next click tries again.
    if (!leido || !encontrado)
        return;

    // From here on, the same button prints instead of recalculating.
    calculado_ = true;
    command1_[0]->setText(QStringLiteral("Imprimir"));
    for (QRadioButton* o : option1_)
        o->show();
    for (QLabel* l : label3_)
        l->show();

    lbl_[8]->setText(Moneda(r.PersTotal, "###,###,##0"));
    lbl_[9]->setText(Moneda(r.HP, "###,###,##0"));
    lbl_[10]->setText(Moneda(r.Superficie, "##0.000"));

    list1_->clear();
    auto linea = [this](const QString& s) { list1_->addItem(s); };
    linea(QStringLiteral("Rubro: Grupo ") + Entero(r.Grupo, "0") + QStringLiteral(" --> ") +
          Entero(r.NCARU, "#0"));
    // A zone outside 0 to 5 gets no caption, but its points are still listed.
    linea((r.Zona >= 0 && r.Zona <= 5 ? QString::fromUtf8(kZonas[r.Zona]) : QString()) +
          Entero(r.PuntosZona, "0"));
    linea(QStringLiteral("Servicios: --> ") + Moneda(r.PuntosServicios, "0.0"));
    linea(QStringLiteral("Personal: ") + Moneda(r.PersTotal, "###,###,##0") +
          QStringLiteral(" -->") + Entero(r.PuntosPersonal, "0"));
    linea(QStringLiteral("Potencia Instalada: ") + Moneda(r.HP, "###,###,##0") +
          QStringLiteral(" --> ") + Entero(r.PuntosHP, "0"));
    linea(QStringLiteral("Superficie: ") + Moneda(r.Superficie, "####0.00") +
          QStringLiteral(" --> ") + Entero(r.PuntosSuperficie, "#0"));
    // The five risk flags share one line, each shown as its whole value.
    linea(QStringLiteral("(Acústico: ") + Entero(r.Acustico, "0") + QStringLiteral(")") +
          QStringLiteral(" ** (ASP: ") + Entero(r.ASP, "0") + QStringLiteral(")") +
          QStringLiteral(" ** (Sust.Quím: ") + Entero(r.SustQuim, "0") + QStringLiteral(")") +
          QStringLiteral(" ** (Explosión: ") + Entero(r.Explosion, "0") + QStringLiteral(")") +
          QStringLiteral(" ** (Incendio: ") + Entero(r.Incendio, "0") + QStringLiteral(")"));
    linea(QStringLiteral("Sólidos: --> ") + Entero(r.PuntosSolido, "0"));
    linea(QStringLiteral("SemiSólidos: --> ") + Entero(r.PuntosSemiSolido, "0"));
    linea(QStringLiteral("Líquidos: --> ") + Entero(r.PuntosLiquido, "0"));
    linea(QStringLiteral("Gaseosos: --> ") + Entero(r.PuntosGaseoso, "0"));
    linea(QStringLiteral("Residuos y Efluentes: --> ") + Entero(r.NCAER, "0"));
    // Only the total uses General, so a half point shows with a comma: 10.5 gives "NCA = 10,5".
    linea(QStringLiteral("NCA = ") + General(r.NCA));

    // Lbl(0) is cleared and Lbl(1) gets today's date, not a stored one.
    lbl_[0]->clear();
    lbl_[1]->setText(ui::FormatoFecha(QDate::currentDate()));
    lbl_[3]->setText(m.RazonSocialActual);
    lbl_[4]->setText(m.PlantaActual);
    label3_[0]->setText(General(static_cast<double>(r.NCAER)));
    label3_[1]->setText(General(static_cast<double>(r.NCARU)));
    label3_[2]->setText(General(static_cast<double>(r.NCARI)));
    label3_[3]->setText(General(static_cast<double>(r.NCADI)));
    label3_[4]->setText(General(r.NCALO.toDouble()));
    label3_[5]->setText(General(r.NCA));

    // Written only after a calculation that found both forms, so once per opening, since later
    // clicks print.
    Graba(r);
}

// The row of table NCA. The inputs go through the hidden list as the texts
// they are shown with, and are stored as read back from it: the power and the
// staff lose their decimals, the waste sums keep three.
void FNCA::Graba(const ResultadoNCA& r) {
    Module1& m = M();
    list2_->clear();
    // pasa appends the text to List2 and parses the last item back with LeeMoneda; text that does
    // not parse is stored as 0. With "##0", a group of 3 goes in as "3" and comes back as 3 units.
    auto pasa = [this](const QString& texto) {
        list2_->addItem(texto);
        return db::Currency::fromRaw(
            ui::LeeMoneda(list2_->item(list2_->count() - 1)->text()).value_or(0));
    };
    // entero formats with "##0" and rounds the parsed currency to whole units.
    auto entero = [&](std::int64_t v) { return pasa(Entero(v, "##0")).toUnitsRounded(); };

    Resguarda(Operacion::Graba, m.BaseB.get(), [&] {
        m.CantRegistros = AbreAEstablecimiento(m.IdEstActual);
        // Preexistente, CodRubro and CodActividad are copied from the establishment row, or set to
        // 0 when there is none. That recordset is closed before the transaction opens.
        const db::Value preexistente =
            m.RsAEstablecimiento.Eof() ? db::Value(0)
                                       : m.RsAEstablecimiento.field(QStringLiteral("Preexistente"));
        const db::Value codRubro = m.RsAEstablecimiento.Eof()
                                       ? db::Value(0)
                                       : m.RsAEstablecimiento.field(QStringLiteral("CodRubro"));
        const db::Value codActividad =
            m.RsAEstablecimiento.Eof() ? db::Value(0)
                                       : m.RsAEstablecimiento.field(QStringLiteral("CodActividad"));
        m.RsAEstablecimiento.Close();

        // The NCA lookup, the insert or edit and the update all run inside this transaction, which
        // is committed only after the recordset is closed.
        db::Transaction t(*m.BaseB);
        m.CantRegistros = AbreNCA(m.IdEstActual);
        db::Recordset& rs = m.RsNCA;
        // With no row yet for the establishment, a new one keyed by IdEst is added. Otherwise the
        // existing row is edited in place, so this path keeps one row per establishment.
        if (m.CantRegistros == 0) {
            rs.AddNew();
            rs.setField(QStringLiteral("IdEst"), m.IdEstActual);
        } else {
            rs.Edit();
        }
        auto pon = [&rs](const char* columna, const db::Value& v) {
            rs.setField(QString::fromLatin1(columna), v);
        };
        pon("Preexistente", preexistente);
        pon("CodRubro", codRubro);
        pon("CodActividad", codActividad);
        pon("Grupo", entero(r.Grupo));
        // Superficie keeps the three decimals of its pattern through the round trip.
        pon("Superficie", pasa(Moneda(r.Superficie, "######0.000")));
        pon("Zona", entero(r.Zona));
        // HP and Personal are formatted without decimals and rounded to units after they are read
        // back.
        pon("HP", pasa(Moneda(r.HP, "######0")).toUnitsRounded());
        pon("Personal", pasa(Moneda(r.PersTotal, "######0")).toUnitsRounded());
        pon("Agua", entero(r.Agua));
        pon("Gas", entero(r.Gas));
        pon("Cloacas", entero(r.Cloacas));
        pon("Electricidad", entero(r.Electricidad));
        pon("Acustico", entero(r.Acustico));
        pon("ASP", entero(r.ASP));
        pon("SustQuim", entero(r.SustQuim));
        pon("Explosion", entero(r.Explosion));
        pon("Incendio", entero(r.Incendio));
        pon("Metales", entero(r.Metales));
        pon("TipoSolido", entero(r.TipoSolido));
        pon("SolidoNE", pasa(Moneda(r.SolidoNE, "########0.000")));
        pon("SolidoEsp", pasa(Moneda(r.SolidoEsp, "########0.000")));
        pon("TipoSemiSolido", entero(r.TipoSemiSolido));
        pon("SemiNE", pasa(Moneda(r.SemiNE, "########0.000")));
        pon("SemiEsp", pasa(Moneda(r.SemiEsp, "########0.000")));
        pon("TipoLiquido", entero(r.TipoLiquido));
        // This screen always writes 0 to Caudal and to the twelve flags below.
        pon("Caudal", 0);
        pon("TipoGaseoso", entero(r.TipoGaseoso));
        for (const char* c :
             {"Inflamable", "RQuimica", "Teratog", "Carcinog", "Toxicas", "Corrosiva", "Infecciosa",
              "Mutag", "REspecial", "Radioactiva", "ZonaApta", "Art9"})
            pon(c, 0);
        // The results are stored directly, not through List2, and the total as a double.
        pon("NCAER", r.NCAER);
        pon("NCARU", r.NCARU);
        pon("NCARI", r.NCARI);
        pon("NCADI", r.NCADI);
        pon("NCALO", r.NCALO);
        pon("NCA", static_cast<double>(r.NCA));
        pon("Categoria", r.Categoria);
        rs.Update();
        rs.Close();
        t.commit();
    });
}

// DestinoImpresion is 0 for Pantalla and 1 for Impresora. The sheet name and the source table are
// set in Module1 before MuestraReporte is called.
void FNCA::Imprime() {
    Module1& m = M();
    m.DestinoImpresion = option1_[0]->isChecked() ? 0 : 1;
    m.NombreReporte = QStringLiteral("PlanillaNCA");
    m.TablaReporte = QStringLiteral("AEstablecimiento");
    MuestraReporte(this);
}

} // namespace quorvel

#include "app/FEstable.h"

#include "app/Digitos.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Database.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

const QString kMascaraCuit = QStringLiteral("##-########/#");
// Design of the two number boxes: whole numbers, a framed box on the window
// background like the text boxes beside them.
const QVariantMap kDisenoNumero{{QStringLiteral("decimales"), 0},
                                {QStringLiteral("text"), QStringLiteral("0")},
                                {QStringLiteral("borderstyle"), 1},
                                {QStringLiteral("backcolor"), 0x80000005u}};
const QString kIndustriaIncorrecta =
    QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA");

// The declaration tables of each database, in the order their rows are
// deleted with an establishment. BRiesgos goes too, so that a number given
// again to a new establishment inherits nothing.
struct TablasDeBase {
    const char* base;
    std::initializer_list<const char*> tablas;
};

const TablasDeBase kCascada[] = {
    {"FA", {"ACertificados", "ADoReal", "AEstablecimiento", "AMedio"}},
    {"FB",
     {"BGenerales", "BPersonal", "BRiesgoAmb", "BMatPrimas", "BProductos", "BAparatosGral",
      "BAparatos", "BProcesos", "BRNEspGral", "BRNEsp", "BLiquidos", "BPlanes", "BProgParos",
      "BPlanos", "BProfesional", "BNotas", "NCA", "BRiesgos"}},
    {"FC",
     {"CEstablecimiento", "CMedioFisico", "CMedioBiologico", "CIndRiesgoAmb", "CEdeImpactos",
      "CCronograma", "CPlan", "CManual"}},
    {"FD",
     {"DEquipo", "DEquiComb", "DEquiMatPrima", "DConducto", "DCondEquipo", "DSensores",
      "DTratamiento", "DContamina", "DDifusas", "DEmisiones", "DCambios", "DCondiciones", "DPlan"}},
    {"FE",
     {"Constituyentes", "Datos", "Datos1", "Depositos", "Memoria", "Transporte", "DatosRe1",
      "DatosRe2", "DatosRe3", "Insumos", "NCA1"}},
    {"FF", {"FAparatos", "FDeclaracion"}},
    {"FE", {"Calculo", "Registro", "Resumen", "ResuConst"}},
};

// The other five files attached to FE.mdb's connection for the length of the
// cascade delete, so that one transaction spans all six.
class BasesAdjuntas {
public:
    BasesAdjuntas() {
        Module1& m = M();
        const std::pair<const char*, db::Database*> otras[] = {{"FA", m.BaseA.get()},
                                                               {"FB", m.BaseB.get()},
                                                               {"FC", m.BaseC.get()},
                                                               {"FD", m.BaseD.get()},
                                                               {"FF", m.BaseF.get()}};
        for (const auto& [alias, base] : otras) {
            m.BaseE->attach(base->path(), QLatin1String(alias), m.ClaveBases);
            adjuntas_.append(QLatin1String(alias));
        }
    }
    ~BasesAdjuntas() {
        for (const QString& alias : adjuntas_) {
            try {
                M().BaseE->detach(alias);
            } catch (const db::DbError&) {
                // Nothing more can be done; the next attach would report it.
            }
        }
    }
    BasesAdjuntas(const BasesAdjuntas&) = delete;
    BasesAdjuntas& operator=(const BasesAdjuntas&) = delete;

private:
    QStringList adjuntas_;
};

} // namespace

FEstable::FEstable(QWidget* parent) : EditorRenglones(500, QStringLiteral("000"), parent) {
    setObjectName(QStringLiteral("FEstable"));
    setWindowTitle(QStringLiteral("Mivra"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(ui::TamanoTwips(9495, 5295));

    LabelTitulo->setText(QStringLiteral(" Datos del Establecimiento"));
    LabelTitulo->setGeometry(ui::RectTwips(0, 0, 9495, 435));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(ui::RectTwips(180, 1500, 9195, 1110));

    const char* etiquetas[] = {"CUIT:", "Razon Social:", "Establecimiento Nro:", "Industria Nro:",
                               "Planta / Establecimiento"};
    const QRect lugares[] = {
        ui::RectTwips(180, 690, 1200, 255), ui::RectTwips(180, 1095, 1200, 255),
        ui::RectTwips(195, 1650, 1965, 255), ui::RectTwips(5100, 1650, 1440, 255),
        ui::RectTwips(195, 2055, 1965, 255)};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(etiquetas[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setGeometry(lugares[i]);
    }
    for (int i : {0, 1}) {
        QFont negrita = Label1[i]->font();
        negrita.setBold(true);
        Label1[i]->setFont(negrita);
    }

    MaskEdBox1 = new ui::MaskEdBox(kMascaraCuit, this);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    MaskEdBox1->setGeometry(ui::RectTwips(1440, 660, 1515, 315));

    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setMaxLength(80);
    Text1_0->setGeometry(ui::RectTwips(1440, 1080, 7890, 285));

    IntText1_0 = new tallix::TalEdit(this);
    IntText1_0->setObjectName(QStringLiteral("IntText1_0"));
    IntText1_0->cargaPropiedades(kDisenoNumero);
    IntText1_0->setGeometry(ui::RectTwips(2160, 1620, 1575, 315));

    IntText1_1 = new tallix::TalEdit(this);
    IntText1_1->setObjectName(QStringLiteral("IntText1_1"));
    IntText1_1->cargaPropiedades(kDisenoNumero);
    IntText1_1->setGeometry(ui::RectTwips(6600, 1620, 1575, 315));

    Text1_1 = new QLineEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setMaxLength(80);
    Text1_1->setGeometry(ui::RectTwips(2160, 2040, 7110, 285));

    ui::ConvierteAMayusculas(Text1_0);
    ui::ConvierteAMayusculas(Text1_1);

    Command1[0]->setText(QStringLiteral("Agrega Establecimiento"));
    Command1[0]->setGeometry(ui::RectTwips(180, 2820, 1935, 375));
    Command1[1]->setText(QStringLiteral("Modifica Establecimiento"));
    Command1[1]->setGeometry(ui::RectTwips(2160, 2820, 1935, 375));
    Command1[2]->setText(QStringLiteral("Elimina Establecimiento"));
    Command1[2]->setGeometry(ui::RectTwips(4200, 2820, 1935, 375));
    Command1[3]->setText(QStringLiteral("Grabar"));
    Command1[3]->setGeometry(ui::RectTwips(7020, 2820, 1095, 375));
    Command1[4]->setText(QStringLiteral("Cancelar"));
    Command1[4]->setGeometry(ui::RectTwips(8220, 2820, 1095, 375));
    Command2[0]->setText(QStringLiteral("Correcto"));
    Command2[0]->setGeometry(ui::RectTwips(6360, 4800, 1455, 375));
    Command2[1]->setText(QStringLiteral("Salir"));
    Command2[1]->setGeometry(ui::RectTwips(7920, 4800, 1455, 375));

    LV1->setGeometry(ui::RectTwips(180, 3300, 9240, 1410));
    LV1->agregaColumna(QStringLiteral("Establecimiento"), 1440);
    LV1->agregaColumna(QStringLiteral("Industria"), 1440, ui::Alineacion::Derecha);
    LV1->agregaColumna(QStringLiteral("Planta"), 4800);
    LV1->agregaColumna(QStringLiteral("CUIT"), 1440, ui::Alineacion::Centro);
    LV1->agregaColumna(QStringLiteral("Razón Social"), 4800);

    LblExplica->setText(QStringLiteral(
        "Para agregar un Establecimiento, haga <click> sobre el botón \"Agrega Establecimiento\". "
        "Para modificar o Eliminar un Establecimiento, selecciónelo de la lista haciendo <click> "
        "sobre el renglón y luego haga <click> sobre el botón correpondiente."));
    LblExplica->setTextFormat(Qt::PlainText);
    LblExplica->setGeometry(ui::RectTwips(180, 600, 9195, 2010));
    LblExplica->raise();

    QWidget* tab[] = {MaskEdBox1,  Text1_0,     IntText1_0,  IntText1_1,  Text1_1,
                      Command1[0], Command1[3], Command1[4], Command2[0], Command2[1],
                      LV1,         Command1[2], Command1[1]};
    for (std::size_t i = 0; i + 1 < std::size(tab); ++i)
        setTabOrder(tab[i], tab[i + 1]);

    movimientos_ = new ui::MovimientoCampos(this);
    movimientos_->alEnter(MaskEdBox1, Text1_0);
    movimientos_->alEsc(MaskEdBox1, static_cast<QWidget*>(nullptr));
    movimientos_->alEnter(Text1_0, IntText1_1);
    movimientos_->alEsc(Text1_0, [this]() -> QWidget* {
        if (Text1_0->text().trimmed().isEmpty()) {
            ui::MuestraAviso(QStringLiteral("LA RAZON SOCIAL NO PUEDE SER NULA."));
            return nullptr;
        }
        return MaskEdBox1;
    });
    movimientos_->alEnter(IntText1_1, Text1_1);
    movimientos_->alEsc(IntText1_1, Text1_0);
    movimientos_->alEnter(Text1_1, MaskEdBox1);
    movimientos_->alEsc(Text1_1, IntText1_1);

    // A number box reports its focus to filters on the box itself.
    for (QObject* w : {static_cast<QObject*>(MaskEdBox1), static_cast<QObject*>(IntText1_0),
                       static_cast<QObject*>(IntText1_1)})
        w->installEventFilter(this);
}

bool FEstable::eventFilter(QObject* objeto, QEvent* evento) {
    const bool esNumero = objeto == IntText1_0;
    const bool esIndustria = objeto == IntText1_1;
    if (evento->type() == QEvent::FocusIn && esNumero) {
        // The establishment number is shown, never typed.
        IntText1_1->setFocus();
    } else if (evento->type() == QEvent::FocusOut && (objeto == MaskEdBox1 || esIndustria)) {
        // Switching to another window is not leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == MaskEdBox1)
                MaskEdBox1_LostFocus();
            else
                IntText1_1_LostFocus();
        }
    }
    return EditorRenglones::eventFilter(objeto, evento);
}

// --- Load and list ------------------------------------------------------------

void FEstable::AntesDeCargar() {
    M().IdEstActual = 0;
}

void FEstable::LeeRenglones() {
    Module1& m = M();
    m.RsTrabajo.open(*m.BaseE, QStringLiteral("SELECT * FROM Establecimiento"), {},
                     db::RecordsetKind::Snapshot);
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        const db::Recordset& rs = m.RsTrabajo;
        AgregaRenglon(rs.field(QStringLiteral("IdEst")).toLong(),
                      {ui::FormatoEntero(rs.field(QStringLiteral("IdIndustria")).toLong(),
                                         QStringLiteral("#######0")),
                       rs.field(QStringLiteral("Planta")).toText(),
                       rs.field(QStringLiteral("CUIT")).toText(),
                       rs.field(QStringLiteral("RazonSocial")).toText()});
    }
    m.RsTrabajo.Close();
}

QList<QWidget*> FEstable::CamposEdicion() const {
    return {Label1[0], Label1[1],  Label1[2],  Label1[3], Label1[4], MaskEdBox1,
            Text1_0,   IntText1_0, IntText1_1, Text1_1,   Shape1};
}

void FEstable::LimpiaCampos() {
    Text1_0->clear();
    Text1_1->clear();
    IntText1_0->setText(QStringLiteral("0"));
    IntText1_1->setText(QStringLiteral("0"));
    VaciaCuit();
}

void FEstable::VaciaCuit() {
    MaskEdBox1->setMask(QString());
    MaskEdBox1->setText(QString());
    MaskEdBox1->setMask(kMascaraCuit);
}

bool FEstable::MuestraRenglon(QTreeWidgetItem* /*item*/, qint16 numero) {
    Module1& m = M();
    if (AbreEstablecimiento(numero) == 0) {
        ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DEL ESTABLECIMIENTO"));
        return false;
    }
    const db::Recordset& rs = m.RsTrabajo;
    IntText1_0->setText(
        ui::FormatoEntero(rs.field(QStringLiteral("IdEst")).toLong(), QStringLiteral("000")));
    IntText1_1->setText(ui::FormatoEntero(rs.field(QStringLiteral("IdIndustria")).toLong(),
                                          QStringLiteral("########0")));
    Text1_0->setText(rs.field(QStringLiteral("RazonSocial")).toText());
    Text1_1->setText(rs.field(QStringLiteral("Planta")).toText());
    MaskEdBox1->setText(rs.field(QStringLiteral("CUIT")).toText());
    m.RsTrabajo.Close();
    return true;
}

QWidget* FEstable::FocoAlModificar() const {
    return MaskEdBox1;
}

QString FEstable::MensajeSinNumeros() const {
    return QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 ESTABLECIMIENTOS");
}

// --- Field checks -------------------------------------------------------------

QString FEstable::ErrorCuit() const {
    const QString digitos = MaskEdBox1->ClipText().trimmed();
    if (digitos.size() != 11)
        return QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO");
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    if (!ok)
        return QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO");
    const QString once = QString::number(n).rightJustified(11, QLatin1Char('0'));
    if (DigitoCuit(n) != once.at(10).digitValue())
        return QStringLiteral("EL Nº DE CUIT NO ES VALIDO");
    return {};
}

void FEstable::MaskEdBox1_LostFocus() {
    if (MaskEdBox1->ClipText().trimmed().isEmpty())
        return;
    const QString error = ErrorCuit();
    if (!error.isEmpty()) {
        ui::MuestraAviso(error);
        VaciaCuit();
        MaskEdBox1->setFocus();
        return;
    }
    Module1& m = M();
    if (AbreEmpresa(MaskEdBox1->Text()) > 0) {
        Text1_0->setText(m.RsEmpresas.field(QStringLiteral("RazonSocial")).toText());
        IntText1_1->setFocus();
    }
    m.RsEmpresas.Close();
}

qint64 FEstable::NumeroIndustria() const {
    return ui::LeeEntero(IntText1_1->Text()).value_or(0);
}

bool FEstable::IndustriaValida() const {
    return ValidaNroIndustria(NumeroIndustria()) != -1;
}

void FEstable::IntText1_1_LostFocus() {
    if (!IndustriaValida()) {
        ui::MuestraAviso(kIndustriaIncorrecta, QString());
        IntText1_1->setFocus();
    }
}

// --- Saving -------------------------------------------------------------------

bool FEstable::Verifica() {
    if (MaskEdBox1->ClipText().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO"));
        return false;
    }
    if (Text1_0->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UNA RAZON SOCIAL"));
        return false;
    }
    if (Text1_1->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR EL NOMBRE$ DE UNA PLANTA"));
        return false;
    }
    // The field checks run only when a field is left; a number saved must
    // pass them whatever the focus did.
    const QString error = ErrorCuit();
    if (!error.isEmpty()) {
        ui::MuestraAviso(error);
        return false;
    }
    if (!IndustriaValida()) {
        ui::MuestraAviso(kIndustriaIncorrecta, QString());
        return false;
    }
    return true;
}

void FEstable::GrabaRenglon(qint16 numero) {
    Module1& m = M();
    const qint64 industria = NumeroIndustria();
    const QString cuit = MaskEdBox1->Text();
    const QString razonSocial = Text1_0->text().trimmed();
    const QString planta = Text1_1->text().trimmed();

    // The establishment, its form A row and its company change together.
    db::Transaction te(*m.BaseE);
    db::Transaction ta(*m.BaseA);

    if (AbreEstablecimiento(numero) > 0) {
        m.RsTrabajo.Edit();
    } else {
        m.RsTrabajo.AddNew();
        m.RsTrabajo.setField(QStringLiteral("IdEst"), db::Value(int(numero)));
    }
    m.RsTrabajo.setField(QStringLiteral("IdIndustria"), db::Value(industria));
    m.RsTrabajo.setField(QStringLiteral("CUIT"), db::Value(cuit));
    m.RsTrabajo.setField(QStringLiteral("RazonSocial"), db::Value(razonSocial));
    m.RsTrabajo.setField(QStringLiteral("Planta"), db::Value(planta));
    m.RsTrabajo.Update();
    m.RsTrabajo.Close();

    if (AbreAEstablecimiento(numero) > 0) {
        m.RsAEstablecimiento.Edit();
        m.RsAEstablecimiento.setField(QStringLiteral("IdIndustria"), db::Value(industria));
        m.RsAEstablecimiento.setField(QStringLiteral("Planta"), db::Value(planta));
        m.RsAEstablecimiento.Update();
    }
    m.RsAEstablecimiento.Close();

    if (AbreEmpresa(cuit) > 0) {
        m.RsEmpresas.Edit();
        m.RsEmpresas.setField(QStringLiteral("RazonSocial"), db::Value(razonSocial));
        m.RsEmpresas.Update();
    }
    m.RsEmpresas.Close();

    ta.commit();
    te.commit();
}

QStringList FEstable::TextosLista() const {
    return {ui::FormatoEntero(NumeroIndustria(), QStringLiteral("#######0")), Text1_1->text(),
            MaskEdBox1->Text(), Text1_0->text()};
}

// --- Deleting -----------------------------------------------------------------

void FEstable::BorraEstablecimiento(const QString& base, const QString& tabla) {
    // FE.mdb is the connection's own file; the others are attached by name.
    const QString nombre = base == QLatin1String("FE") ? tabla : base + QLatin1Char('.') + tabla;
    M().BaseE->exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ?").arg(nombre),
                    {db::Value(int(NroActual))});
}

void FEstable::BorraRenglon(qint16 numero) {
    Module1& m = M();
    NroActual = numero;
    BasesAdjuntas adjuntas;
    // All six files or none.
    db::Transaction t(*m.BaseE);
    m.BaseE->exec(QStringLiteral("DELETE FROM Establecimiento WHERE IdEst = ?"),
                  {db::Value(int(numero))});
    for (const TablasDeBase& grupo : kCascada)
        for (const char* tabla : grupo.tablas)
            BorraEstablecimiento(QLatin1String(grupo.base), QLatin1String(tabla));
    t.commit();
}

} // namespace quorvel

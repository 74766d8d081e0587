/*
 * Reads an exchange disk into the local base, in two stages that the shown controls mark out.
 * First the user picks a folder; its identification files (VLQFX...) are listed in File1, and "Ver
 * Información" reads the chosen one's Establecimiento table into Frame1. It then lists in LV5 the
 * folder's form files that carry the same establishment number, and in LV1 the local
 * establishments with the same CUIT. Second, the user chooses "Nuevo Establecimiento" (ModoAlta
 * -1) or clicks an LV1 row and "Agrega al Establecimiento" (ModoAlta 0), edits the target fields,
 * and "Grabar" runs Fusiona. Fusiona checks every ticked file through PreparaFusion and only then
 * writes through EjecutaFusion. NroUsado (numbers 1 to 500 in use) and NroActual are shared by
 * Carga, the list click, the delete and the save, and focus events caught in eventFilter send the
 * screen back to earlier stages.
 */
#include "output/FLecturaDisco.h"

#include "app/BorraEstablecimiento.h"
#include "app/Digitos.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "output/ArmaListaFormularios.h"
#include "output/Intercambio.h"
#include "pages/Diseno.h"
#include "platform/db/DbError.h"
#include "platform/jet/Jet3Reader.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/SelectorCarpeta.h"
#include "platform/ui/Teclado.h"
#include "tallix/TalEdit.h"

#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

// The screen's width and height, handed to PreparaPantallaSalida together with its name and title.
constexpr int kAncho = 9615;
constexpr int kAlto = 8535;

// Eleven '#' places (2 + 8 + 1), which is the count MaskEdBox1_LostFocus demands of the digits it
// reads back; VaciaCuit restores this mask after emptying the box.
const QString kMascaraCuit = QStringLiteral("##-########/#");
// Loaded into both IntText1 number boxes: no decimals, starting text "0".
const QVariantMap kDisenoNumero{{QStringLiteral("decimales"), 0},
                                {QStringLiteral("text"), QStringLiteral("0")},
                                {QStringLiteral("borderstyle"), 1}};

// The text of a form file's row in LV5 and its description, by the code the
// file name carries ("FA" ... "FF", "FE1").
struct Descripcion {
    const char* codigo;
    const char* texto;
    const char* detalle;
};
// VerInformacion compares whole codes for equality, so "FE1" never takes the "FE" row; a code not
// listed keeps its text after the "F" and a blank detail.
const Descripcion kDescripciones[] = {
    {"FA", "A", "Fomulario General"},
    {"FB", "B", "Formulario Base de Categorización"},
    {"FC", "C", "Formulario Resumen Impacto Ambiental"},
    {"FD", "D", "Formulario Efluentes Gaseosos"},
    {"FE", "E", "Formulario Generadores de Residuos Especiales Industriales"},
    {"FE1", "E1", "Formulario Generadores de Residuos Especiales No Industriales"},
    {"FF", "F", "Formulario Aparatos Sometidos a Presión"},
};

// The exchange files of a folder whose names match the pattern (without
// regard to case), ordered by name byte for byte.
QStringList ArchivosDe(const QString& carpeta, const QString& prefijo) {
    // Anchored at the start, with the prefix escaped and a ".mdb" ending, case-insensitive, so
    // "vlqfx-0000012.MDB" matches "VLQFX". The prefix "VLQF" also matches every "VLQFX" file,
    // which VerInformacion then skips by code.
    const QRegularExpression patron(
        QStringLiteral("^%1.*\\.mdb$").arg(QRegularExpression::escape(prefijo)),
        QRegularExpression::CaseInsensitiveOption);
    QStringList nombres;
    const QDir dir(carpeta);
    // Hidden and system files are listed too, so a disk file with those attributes is not lost.
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (patron.match(n).hasMatch())
            nombres.append(n);
    // Comparing UTF-8 bytes puts upper case before lower case: "VLQFB..." sorts ahead of
    // "vlqfa...", since 'B' (0x42) is below 'a' (0x61).
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return nombres;
}

// A form file's name read by position: "VLQF<code>-<seven digits>.mdb" gives
// "F<code>" (upper case) and the number; a name of another shape gives nothing.
bool LeeNombre(const QString& nombre, QString& codigo, qint32& numero) {
    // Drops the four-character ".mdb" that ArchivosDe's pattern guarantees. For
    // "VLQFA-0000012.mdb" the root "VLQFA-0000012" has 13 characters, the least allowed (3 + 2 +
    // 8), with '-' at index 5 = 13 - 8.
    const QString raiz = nombre.chopped(4);
    if (raiz.size() < 3 + 2 + 8 || raiz.at(raiz.size() - 8) != QLatin1Char('-'))
        return false;
    // The seven characters after the '-' must all be digits, otherwise the name is rejected and
    // the caller skips it.
    const QString digitos = raiz.right(7);
    for (QChar c : digitos)
        if (!c.isDigit())
            return false;
    // The first three characters are skipped without being checked. Here "VLQFA-0000012" gives
    // mid(3, 2) = "FA" and "VLQFE1-0000012" gives mid(3, 3) = "FE1".
    codigo = raiz.mid(3, raiz.size() - 3 - 8).toUpper();
    // Seven digits always fit a qint32, so "0000012" reads as 12.
    numero = digitos.toInt();
    return true;
}

// A string value is returned as it is; any other value goes through ValorLocal as a Double and is
// written with up to 15 significant digits, so an 11-digit CUIT such as 20123456789 keeps all its
// digits and gets no exponent. A value that does not convert gives an empty text.
QString TextoDe(const jet::Value& v) {
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    const auto n = ValorLocal(v, db::ColumnType::Double);
    return n ? QString::number(n->toDouble(), 'g', 15) : QString();
}

// Yields 0 when the value does not convert to a Long.
qint64 EnteroDe(const jet::Value& v) {
    const auto n = ValorLocal(v, db::ColumnType::Long);
    return n ? n->toLong() : 0;
}

// Reads the named column (any case) of the first row only, so the table must have at least one
// row, which VerInformacion checks first; an unknown column gives an empty Value.
jet::Value Campo(const jet::Table& t, const QString& nombre) {
    for (size_t c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].name.compare(nombre, Qt::CaseInsensitive) == 0)
            return t.rows.front()[c];
    return {};
}

} // namespace

FLecturaDisco::FLecturaDisco(QWidget* parent) : ui::PantallaCadena(parent) {
    // Also registers the screen under its name and title.
    PreparaPantallaSalida(this, QStringLiteral("FLecturaDisco"),
                          QStringLiteral("Lectura de Discos"), kAncho, kAlto);
    // The controls are built in the screen's own Tab order: the disk and its
    // forms, the establishment fields, the buttons, the list, the number boxes.
    ui::ConservaOrdenPropio(this);
    QFont negrita = font();
    negrita.setBold(true);

    // Every button is a direct child of the screen, placed by the given rectangle.
    const auto boton = [this](const QString& nombre, const QString& texto, QRect lugar) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(lugar);
        return b;
    };
    // A null parent puts the label on the screen itself; Frame1 is passed for the labels inside
    // the group box.
    const auto etiqueta = [this](QWidget* padre, const QString& nombre, const QString& texto,
                                 QRect lugar) {
        auto* l = new QLabel(texto, padre ? padre : this);
        l->setObjectName(nombre);
        l->setGeometry(lugar);
        return l;
    };

    // Created in tab order.
    CF1 = new ui::SelectorCarpeta(this);
    CF1->setObjectName(QStringLiteral("CF1"));
    CF1->setGeometry(ui::RectTwips(120, 120, 4500, 375));
    // The dialog title is shared with the writing screen; the box's accessible name is set apart
    // further down.
    CF1->setTituloDialogo(QStringLiteral(
        "Seleccione la Unidad y el Directorio donde Grabará los Informes para Presentar"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(ui::RectTwips(120, 600, 4500, 1500));
    File1->setAccessibleName(QStringLiteral("Archivos de identificación"));
    // Never shown: VerInformacion uses it only to hold the folder's form file names while it picks
    // out those of the shown establishment.
    File2 = new QListWidget(this);
    File2->setObjectName(QStringLiteral("File2"));
    File2->hide();
    Command5[0] = boton(QStringLiteral("Command5_0"), QStringLiteral("Ver Información"),
                        ui::RectTwips(120, 2200, 2175, 420));
    Command5[1] = boton(QStringLiteral("Command5_1"), QStringLiteral("Cancelar"),
                        ui::RectTwips(2445, 2200, 2175, 420));

    Frame1 = new QGroupBox(QStringLiteral("Datos del Disco"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(ui::RectTwips(4800, 60, 4695, 2560));
    // Label5 captions and Label2 values share rows 440 units apart, from 300 down to 300 + 4 * 440
    // = 2060 inside Frame1. Label2 holds the disk's values read by VerInformacion.
    const char* titulos[5] = {"Identificación de Establecimiento", "Nº de CUIT",
                              "Identificación de Industria", "Razón Social",
                              "Planta / Establecimiento"};
    for (int i = 0; i < 5; ++i) {
        Label5[i] =
            etiqueta(Frame1, QStringLiteral("Label5_%1").arg(i), QString::fromUtf8(titulos[i]),
                     ui::RectTwips(120, 300 + i * 440, 2460, 285));
        Label2[i] = etiqueta(Frame1, QStringLiteral("Label2_%1").arg(i), QString(),
                             ui::RectTwips(2640, 300 + i * 440, 1935, 285));
        Label2[i]->setFont(negrita);
        Label2[i]->setStyleSheet(QStringLiteral("color: #0000FF;"));
    }

    // Caption of LV5; VerInformacion rewrites it with the establishment number.
    Label5[5] =
        etiqueta(nullptr, QStringLiteral("Label5_5"), QStringLiteral("Formularios en el disco"),
                 ui::RectTwips(120, 2700, 9375, 285));
    LV5 = new ui::ListaVista(this);
    LV5->setObjectName(QStringLiteral("LV5"));
    LV5->setGeometry(ui::RectTwips(120, 3000, 9375, 1455));
    // Fusiona takes only ticked rows, reading the path from column 2 ("Archivo") and the form text
    // from column 0.
    LV5->setCasillas(true);
    LV5->agregaColumna(QStringLiteral("Formulario"), 1200);
    LV5->agregaColumna(QStringLiteral("Detalle"), 4800);
    LV5->agregaColumna(QStringLiteral("Archivo"), 4800);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(ui::RectTwips(120, 4560, 9375, 1140));
    // Covers the same band as Shape1 and the target fields: EscondeCampos shows it and VerCampos
    // hides it, so it and the fields take turns.
    LblExplica = etiqueta(
        nullptr, QStringLiteral("LblExplica"),
        QStringLiteral("Para agregar los datos del disco como un nuevo Establecimiento, haga "
                       "<click> sobre el botón \"Nuevo Establecimiento\". Para agregar los datos "
                       "del disco a un establecimiento existente, selecciónelo de la lista "
                       "haciendo <click> sobre el renglón y luego haga <click> sobre el botón "
                       "\"Agrega al Establecimiento\"."),
        ui::RectTwips(1200, 4560, 8295, 1140));
    // Plain text so that "<click>" is shown literally instead of being read as markup.
    LblExplica->setTextFormat(Qt::PlainText);
    LblExplica->setWordWrap(true);
    LblExplica->setAlignment(Qt::AlignCenter);
    LblExplica->setFont(negrita);
    LblExplica->setStyleSheet(QStringLiteral("color: #0000FF;"));

    Label1[0] = etiqueta(nullptr, QStringLiteral("Label1_0"), QStringLiteral("CUIT:"),
                         ui::RectTwips(180, 4635, 600, 285));
    MaskEdBox1 = new ui::MaskEdBox(kMascaraCuit, this);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    MaskEdBox1->setGeometry(ui::RectTwips(780, 4620, 1500, 300));
    Label1[1] = etiqueta(nullptr, QStringLiteral("Label1_1"), QStringLiteral("Razon Social:"),
                         ui::RectTwips(2400, 4635, 1100, 285));
    // Razón social (Text1[0]) and planta (Text1[1]), up to 80 characters each, turned to upper
    // case as they are typed.
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setMaxLength(80);
        Text1[i]->setStyleSheet(QStringLiteral("background: palette(button);"));
        ui::ConvierteAMayusculas(Text1[i]);
    }
    Text1[0]->setGeometry(ui::RectTwips(3500, 4620, 5900, 300));
    Label1[2] =
        etiqueta(nullptr, QStringLiteral("Label1_2"), QStringLiteral("Establecimiento Nro:"),
                 ui::RectTwips(180, 4980, 1600, 285));
    Label1[3] = etiqueta(nullptr, QStringLiteral("Label1_3"), QStringLiteral("Industria Nro:"),
                         ui::RectTwips(3400, 4980, 1100, 285));
    Label1[4] =
        etiqueta(nullptr, QStringLiteral("Label1_4"), QStringLiteral("Planta / Establecimiento"),
                 ui::RectTwips(180, 5325, 1900, 285));
    Text1[1]->setGeometry(ui::RectTwips(2100, 5310, 7300, 300));
    for (int i = 0; i < 2; ++i) {
        // IntText1[0] holds the establishment number and IntText1[1] the industry number.
        IntText1[i] = new tallix::TalEdit(this);
        IntText1[i]->setObjectName(QStringLiteral("IntText1_%1").arg(i));
        IntText1[i]->cargaPropiedades(kDisenoNumero);
    }
    IntText1[0]->setGeometry(ui::RectTwips(1800, 4965, 1200, 300));
    IntText1[1]->setGeometry(ui::RectTwips(4500, 4965, 1500, 300));

    const char* textos1[5] = {"Nuevo Establecimiento", "Agrega al Establecimiento",
                              "Elimina Establecimiento", "Grabar Formularios Seleccionados",
                              "Cancelar"};
    // Buttons 0 to 2 start at x 120, button 3 (3600 wide) at 3840 and "Cancelar" at 7560, all on
    // the row at 5820; the two moves below then rearrange 1 and 2.
    for (int i = 0; i < 5; ++i) {
        Command1[i] = boton(QStringLiteral("Command1_%1").arg(i), QString::fromUtf8(textos1[i]),
                            ui::RectTwips(120 + (i == 4   ? 7440
                                                 : i == 3 ? 3720
                                                          : 0),
                                          5820, i == 3 ? 3600 : 2055, 420));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // "Agrega al Establecimiento" takes the place of "Nuevo Establecimiento". They are never
    // visible together: LV1_ItemClick hides 0 and shows 1, while CancelaDestino shows 0 and
    // Command1_0_GotFocus hides 1 to 4.
    Command1[1]->move(Command1[0]->pos());
    Command1[2]->move(Command1[0]->pos() + QPoint(ui::PixelesDeTwips(2175), 0));

    LV1 = new ui::ListaVista(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(ui::RectTwips(120, 6360, 9375, 1380));
    LV1->agregaColumna(QStringLiteral("Establecimiento"), 1300);
    LV1->agregaColumna(QStringLiteral("Industria"), 1200);
    LV1->agregaColumna(QStringLiteral("Planta"), 2600);
    LV1->agregaColumna(QStringLiteral("CUIT"), 1400);
    LV1->agregaColumna(QStringLiteral("Razón Social"), 2800);

    // Progress line for Fusiona; it starts hidden and File1_GotFocus and the Command5 focus hide
    // it again.
    Label3 = etiqueta(nullptr, QStringLiteral("Label3"), QStringLiteral("Pasando ...."),
                      ui::RectTwips(120, 7860, 5000, 285));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(negrita);
    Label3->setStyleSheet(QStringLiteral("color: #FF0000;"));
    Label3->hide();

    Command2[0] = boton(QStringLiteral("Command2_0"), QStringLiteral("Correcto"),
                        ui::RectTwips(5280, 7860, 2055, 495));
    Command2[1] = boton(QStringLiteral("Command2_1"), QStringLiteral("Salir"),
                        ui::RectTwips(7440, 7860, 2055, 495));
    // Command2_Click ignores its index, so both buttons close the screen; only "Salir" is ever
    // shown here.
    Command2[0]->hide();
    for (int i = 0; i < 2; ++i) {
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    // Initial state: only the folder, the file list and its two buttons are visible.
    Frame1->hide();
    Label5[5]->hide();
    LV5->hide();
    for (int i = 1; i < 5; ++i)
        Command1[i]->hide();

    // The folder is read, not written: its box is not named by the writer's
    // dialog title it shares.
    for (QWidget* w = CF1; w; w = w->focusProxy())
        w->setAccessibleName(QStringLiteral("Carpeta del disco por leer"));
    // Each box is tied to its caption label.
    Rotula(MaskEdBox1, Label1[0]);
    Rotula(Text1[0], Label1[1]);
    Rotula(IntText1[0], Label1[2]);
    Rotula(IntText1[1], Label1[3]);
    Rotula(Text1[1], Label1[4]);
    Rotula(LV5, Label5[5]);
    LV1->setAccessibleName(QStringLiteral("Establecimientos de la empresa"));
    // Two "Cancelar" may stand at once: each is named by what it goes back from.
    Command5[1]->setAccessibleName(QStringLiteral("Cancelar - vuelve a la elección del archivo"));
    Command1[4]->setAccessibleName(QStringLiteral("Cancelar - vuelve a la elección del destino"));

    connect(CF1, &ui::SelectorCarpeta::Cambio, this, [this] { CF1_Change(); });
    // Clearing KeyAscii swallows Enter or Escape once TeclaCampo has moved the focus; the three
    // plain boxes get the same handling through eventFilter.
    for (tallix::TalEdit* caja : IntText1)
        connect(caja, &tallix::TalEdit::KeyPress, this, [this, caja](qint16& KeyAscii) {
            if (TeclaCampo(caja, KeyAscii))
                KeyAscii = 0;
        });
    connect(LV1, &ui::ListaVista::ItemClick, this, &FLecturaDisco::LV1_ItemClick);
    connect(LV1, &ui::ListaVista::ColumnClick, this, &FLecturaDisco::LV1_ColumnClick);

    // Focus rules: the chooser and the file list go back to the first state,
    // the fields pass the focus on, "Nuevo Establecimiento" resets the target part.
    QList<QWidget*> vigilados{CF1,        File1,    Command1[0], Command5[0], Command5[1],
                              MaskEdBox1, Text1[0], Text1[1],    IntText1[0], IntText1[1]};
    // Children get the filter as well, so focus that lands inside a composite widget still counts
    // for the watched control.
    for (QWidget* w : vigilados) {
        w->installEventFilter(this);
        for (QWidget* hijo : w->findChildren<QWidget*>())
            hijo->installEventFilter(this);
    }
}

// --- Loading and the folder -------------------------------------------------

bool FLecturaDisco::Carga() {
    // No establishment is current while this screen loads.
    Module1& m = M();
    m.IdEstActual = 0;
    {
        ui::CursorEspera espera;
        LimpiaCampos();
        EscondeCampos();
        // Every number is rebuilt from the base: only IdEst values from 1 to 500 are marked, and
        // any outside that range are ignored.
        NroUsado.fill(0);
        NroActual = 0;
        try {
            db::Statement st(*m.BaseE, QStringLiteral("SELECT IdEst FROM Establecimiento"));
            while (st.step()) {
                const qint64 n = st.value(0).toLong();
                if (n >= 1 && n <= 500)
                    NroUsado[static_cast<size_t>(n)] = 1;
            }
        } catch (const db::DbError& e) {
            // The normal cursor comes back before the message, and the load reports failure.
            espera.restaura();
            ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DE LOS ESTABLECIMIENTOS: ") +
                             e.message());
            return false;
        }
    }
    // Fills the list from the folder already chosen before the user is brought to the first stage.
    LlenaArchivos();
    CF1->setFocus();
    CF1_GotFocus();
    return true;
}

QString FLecturaDisco::Carpeta() const {
    // Surrounding spaces in the chooser's text do not count.
    return CF1->Valor().trimmed();
}

// An empty, missing or unreadable folder leaves the list hidden and empty, so VerInformacion
// returns without doing anything. Only identification files ("VLQFX") are listed.
void FLecturaDisco::LlenaArchivos() {
    File1->clear();
    const QFileInfo carpeta(Carpeta());
    if (Carpeta().isEmpty() || !carpeta.isDir() || !carpeta.isReadable()) {
        File1->hide();
        return;
    }
    File1->addItems(ArchivosDe(Carpeta(), QStringLiteral("VLQFX")));
    File1->show();
}

void FLecturaDisco::CF1_Change() {
    LlenaArchivos();
}

// The first stage: its two buttons, a fresh file list, and everything of the later stages hidden.
void FLecturaDisco::CF1_GotFocus() {
    Command5[0]->show();
    Command5[1]->show();
    LlenaArchivos();
    File1_GotFocus();
}

// Hides both later stages, leaving "Salir" as the only way out besides the disk buttons.
void FLecturaDisco::File1_GotFocus() {
    Label3->hide();
    Frame1->hide();
    Label5[5]->hide();
    LV5->hide();
    EscondeCampos();
    LV1->hide();
    for (QPushButton* b : Command1)
        b->hide();
    LblExplica->hide();
    Command2[1]->show();
}

// --- Field groups -------------------------------------------------------------

void FLecturaDisco::VerCampos() {
    // "CUIT:" goes with its box: alone it would caption the help text.
    for (int i = 0; i < 5; ++i)
        Label1[i]->show();
    // Shape1 frames the target fields and is shown and hidden along with them.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1[0], Text1[1], IntText1[0], IntText1[1],
                                                      MaskEdBox1, Shape1})
        w->show();
    LblExplica->hide();
}

void FLecturaDisco::EscondeCampos() {
    for (int i = 0; i < 5; ++i)
        Label1[i]->hide();
    // The help text takes the fields' place while they are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1[0], Text1[1], IntText1[0], IntText1[1],
                                                      MaskEdBox1, Shape1})
        w->hide();
    LblExplica->show();
}

void FLecturaDisco::LimpiaCampos() {
    Text1[0]->clear();
    Text1[1]->clear();
    // The number boxes go back to "0", not to empty.
    IntText1[0]->setText(QStringLiteral("0"));
    IntText1[1]->setText(QStringLiteral("0"));
    VaciaCuit();
}

void FLecturaDisco::VaciaCuit() {
    // The mask is taken off while the text is emptied and then put back, leaving an empty masked
    // box.
    MaskEdBox1->setMask(QString());
    MaskEdBox1->setText(QString());
    MaskEdBox1->setMask(kMascaraCuit);
}

// --- The disk part --------------------------------------------------------------

void FLecturaDisco::Command5_Click(int index) {
    if (index == 0) {
        VerInformacion();
        return;
    }
    // "Cancelar" returns to choosing the file, hiding the target stage's list and button.
    Command1[0]->hide();
    CF1->setFocus();
    CF1_GotFocus();
    LV1->hide();
}

void FLecturaDisco::VerInformacion() {
    // Nothing happens with no file chosen or with the list hidden.
    QListWidgetItem* elegido = File1->currentItem();
    if (!elegido || File1->isHidden())
        return;
    const QString ruta = RutaEnCarpeta(Carpeta(), elegido->text());
    // Without a password no file opens: the settings are the cause, not the file.
    if (const QString falla = FallaClaveIntercambio(); !falla.isEmpty()) {
        ui::MuestraAviso(falla);
        return;
    }
    jet::Table establecimiento;
    {
        ui::CursorEspera espera;
        try {
            // Only a table named Establecimiento (any case) is read; a file without it leaves the
            // table empty and ends in the message below.
            const jet::Jet3Reader disco(ruta, ClaveIntercambio());
            if (disco.tableNames().contains(QStringLiteral("Establecimiento"), Qt::CaseInsensitive))
                establecimiento = disco.readTable(QStringLiteral("Establecimiento"));
        } catch (const jet::JetError& e) {
            espera.restaura();
            ui::MuestraAviso(MensajeArchivoIlegible(ruta, e));
            return;
        }
    }
    // Also guards Campo, which reads the first row.
    if (establecimiento.rows.empty()) {
        ui::MuestraAviso(QStringLiteral("ERROR LECTURA ARCHIVO PRINCIPAL ESTABLECIMIENTO"));
        return;
    }
    const jet::Table& t = establecimiento;
    // The number is formatted "######0", without group separators, so the toInt further down can
    // read it back.
    Label2[0]->setText(
        ui::FormatoEntero(EnteroDe(Campo(t, QStringLiteral("IdEst"))), QStringLiteral("######0")));
    Label2[1]->setText(TextoDe(Campo(t, QStringLiteral("CUIT"))));
    // The industry is shown with group separators; NuevoEstablecimiento removes the dots before
    // reading it back.
    Label2[2]->setText(ui::FormatoEntero(EnteroDe(Campo(t, QStringLiteral("IdIndustria"))),
                                         QStringLiteral("#,###,##0")));
    Label2[3]->setText(TextoDe(Campo(t, QStringLiteral("RazonSocial"))));
    Label2[4]->setText(TextoDe(Campo(t, QStringLiteral("Planta"))));
    Frame1->show();

    // The form files of the same establishment in the folder, each ticked.
    File2->clear();
    // The wider "VLQF" prefix takes in every form file, including the identification file, which
    // the loop drops by its code "FX".
    File2->addItems(ArchivosDe(Carpeta(), QStringLiteral("VLQF")));
    Label5[5]->show();
    LV5->limpia();
    LV5->show();
    Command1[0]->show();
    LV1->show();
    LblExplica->show();
    Label5[5]->setText(QStringLiteral("Formularios en el Disco del Establecimiento Nº ") +
                       Label2[0]->text());
    const qint32 numero = Label2[0]->text().trimmed().toInt();
    for (int i = 0; i < File2->count(); ++i) {
        const QString nombre = File2->item(i)->text();
        QString codigo;
        qint32 n = 0;
        // Skipped: names of another shape, the identification file itself, and files of other
        // establishment numbers.
        if (!LeeNombre(nombre, codigo, n) || codigo == QLatin1String("FX") || n != numero)
            continue;
        QString texto = codigo.mid(1);
        QString detalle = QStringLiteral(" ");
        for (const Descripcion& d : kDescripciones)
            if (codigo == QLatin1String(d.codigo)) {
                texto = QLatin1String(d.texto);
                detalle = QString::fromUtf8(d.detalle);
            }
        // Column 2 holds the full path that Fusiona hands to PreparaFusion.
        QTreeWidgetItem* fila = LV5->agregaItem(texto, {detalle, RutaEnCarpeta(Carpeta(), nombre)});
        LV5->setMarcado(fila, true);
    }

    // The local establishments of the same company.
    Module1& m = M();
    LV1->limpia();
    try {
        // Matches on the CUIT text exactly as shown from the disk; each row is formatted as
        // LV1_ItemClick and Fusiona expect, with the number in column 0 as "000".
        m.RsTrabajo.open(*m.BaseE, QStringLiteral("SELECT * FROM Establecimiento WHERE CUIT = ?"),
                         {db::Value(Label2[1]->text())}, db::RecordsetKind::Snapshot);
        for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
            const db::Recordset& rs = m.RsTrabajo;
            // ItemLista is left pointing at the last row added.
            m.ItemLista =
                LV1->agregaItem(ui::FormatoEntero(rs.field(QStringLiteral("IdEst")).toLong(),
                                                  QStringLiteral("000")),
                                {ui::FormatoEntero(rs.field(QStringLiteral("IdIndustria")).toLong(),
                                                   QStringLiteral("#######0")),
                                 rs.field(QStringLiteral("Planta")).toText(),
                                 rs.field(QStringLiteral("CUIT")).toText(),
                                 rs.field(QStringLiteral("RazonSocial")).toText()});
        }
        m.RsTrabajo.Close();
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DE LOS ESTABLECIMIENTOS: ") +
                         e.message());
    }
}

// --- The target part --------------------------------------------------------------

void FLecturaDisco::Command1_Click(int index) {
    // Every index above 3 acts as "Cancelar".
    switch (index) {
    case 0:
        NuevoEstablecimiento();
        break;
    case 1:
        AgregaAlEstablecimiento();
        break;
    case 2:
        EliminaEstablecimiento();
        break;
    case 3:
        GrabaFormularios();
        break;
    default:
        CancelaDestino();
        break;
    }
}

void FLecturaDisco::NuevoEstablecimiento() {
    // -1 marks a new establishment: Fusiona then picks the lowest free number instead of
    // NroActual.
    M().ModoAlta = -1;
    LimpiaCampos();
    VerCampos();
    Command1[3]->show();
    Command1[4]->show();
    Command2[0]->hide();
    Command2[1]->hide();
    // The fields start with the disk's values so the user only corrects them.
    MaskEdBox1->setText(Label2[1]->text());
    QString industria = Label2[2]->text();
    industria.remove(QLatin1Char('.'));
    // With the dots gone, "1.234.567" reads as 1234567; an unreadable text gives 0.
    IntText1[1]->setText(QString::number(ui::LeeEntero(industria).value_or(0)));
    Text1[0]->setText(Label2[3]->text());
    Text1[1]->setText(Label2[4]->text());
    Command1[0]->hide();
    MaskEdBox1->show();
    // Focus goes to "Grabar"; while it is visible, eventFilter passes any focus that reaches a
    // field on to it.
    Command1[3]->setFocus();
}

void FLecturaDisco::LV1_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    Command1[0]->hide();
    Command1[1]->show();
    Command1[2]->hide();
    Command1[3]->hide();
    Command1[4]->show();
    // Column 0 holds the number as "000", so "007" gives 7; this becomes the target of a merge in
    // ModoAlta 0 and of a delete.
    NroActual = static_cast<qint16>(item->text(0).toInt());
    Module1& m = M();
    try {
        m.CantRegistros = AbreEstablecimiento(NroActual);
        // With no row found the message is shown and the screen still moves to the add stage.
        if (m.CantRegistros == 0) {
            ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DEL ESTABLECIMIENTO"));
            AgregaAlEstablecimiento();
            return;
        }
        // The found row fills the target fields before the add stage is entered.
        const db::Recordset& rs = m.RsTrabajo;
        IntText1[0]->setText(
            ui::FormatoEntero(rs.field(QStringLiteral("IdEst")).toLong(), QStringLiteral("000")));
        IntText1[1]->setText(ui::FormatoEntero(rs.field(QStringLiteral("IdIndustria")).toLong(),
                                               QStringLiteral("########0")));
        Text1[0]->setText(rs.field(QStringLiteral("RazonSocial")).toText());
        Text1[1]->setText(rs.field(QStringLiteral("Planta")).toText());
        MaskEdBox1->setText(rs.field(QStringLiteral("CUIT")).toText());
        m.RsTrabajo.Close();
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DEL ESTABLECIMIENTO: ") + e.message());
    }
}

void FLecturaDisco::LV1_ColumnClick(int columna) {
    // Sorts by the clicked column.
    LV1->ordena(columna);
}

void FLecturaDisco::AgregaAlEstablecimiento() {
    // 0 adds to NroActual; the fields keep what LV1_ItemClick loaded into them.
    M().ModoAlta = 0;
    VerCampos();
    Command1[1]->hide();
    Command1[2]->hide();
    Command1[3]->show();
    Command2[0]->hide();
    Command2[1]->hide();
    Command1[3]->setFocus();
}

// Back to choosing the target: the fields and the other target buttons are hidden through the
// focus handler, which is called directly as well.
void FLecturaDisco::CancelaDestino() {
    Command1[0]->show();
    Command1[0]->setFocus();
    Command1_0_GotFocus();
}

void FLecturaDisco::Command1_0_GotFocus() {
    EscondeCampos();
    for (int i = 1; i < 5; ++i)
        Command1[i]->hide();
    Command2[0]->hide();
    Command2[1]->show();
}

void FLecturaDisco::EliminaEstablecimiento() {
    // The whole establishment goes, as in the establishment file, not only its master row.
    try {
        // On failure nothing on the screen changes.
        BorraEstablecimiento(NroActual);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL ELIMINAR EL ESTABLECIMIENTO: ") + e.message());
        return;
    }
    LimpiaCampos();
    // The row and the number are freed only after the delete succeeded, and the screen returns to
    // choosing the target.
    LV1->quitaItem(LV1->buscaNumero(NroActual));
    if (NroActual >= 1 && NroActual <= 500)
        NroUsado[static_cast<size_t>(NroActual)] = 0;
    NroActual = 0;
    CancelaDestino();
}

void FLecturaDisco::Command2_Click(int) {
    // Closes the screen whichever button was used.
    cierraCadena();
}

// --- Field checks -------------------------------------------------------------------

void FLecturaDisco::MaskEdBox1_LostFocus() {
    // Only the digits count; an empty box is allowed here and is refused later by
    // GrabaFormularios.
    const QString digitos = MaskEdBox1->ClipText().trimmed();
    if (digitos.isEmpty())
        return;
    QString error;
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    // "20-12345678/9" gives "20123456789": 11 digits, the last of which must equal DigitoCuit of
    // the whole number.
    if (digitos.size() != 11 || !ok)
        error = QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO");
    else if (DigitoCuit(n) != digitos.at(10).digitValue())
        error = QStringLiteral("EL Nº DE CUIT NO ES VALIDO");
    if (!error.isEmpty()) {
        ui::MuestraAviso(error);
        // A rejected CUIT is emptied and the focus is kept in the box.
        VaciaCuit();
        MaskEdBox1->setFocus();
        return;
    }
    Module1& m = M();
    try {
        // A known company fills in its razón social; the recordset is closed whether or not a row
        // was found.
        if (AbreEmpresa(MaskEdBox1->Text()) > 0) {
            Text1[0]->setText(m.RsEmpresas.field(QStringLiteral("RazonSocial")).toText());
            // While the fields pass the focus on, it keeps the way the user moves.
            if (!Command1[3]->isVisible())
                IntText1[1]->setFocus();
        }
        m.RsEmpresas.Close();
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DE LA EMPRESA: ") + e.message());
    }
}

qint64 FLecturaDisco::NumeroIndustria() const {
    // An unreadable number counts as 0.
    return ui::LeeEntero(IntText1[1]->Text()).value_or(0);
}

void FLecturaDisco::IntText1_1_LostFocus() {
    // The box passes the focus straight on, so the message is shown once and
    // the focus is not given back (it would come round again at once).
    if (ValidaNroIndustria(NumeroIndustria()) == -1)
        ui::MuestraAviso(QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA"),
                         QString());
}

// Handles only Enter (13) and Escape (27); true means the key was used. Enter moves the focus
// MaskEdBox1, Text1[0], IntText1[1], Text1[1] and back to MaskEdBox1, and Escape moves it
// backwards. Escape on an empty razón social, or Enter on a zero establishment number, shows a
// message and keeps the focus.
bool FLecturaDisco::TeclaCampo(QWidget* campo, int KeyAscii) {
    if (KeyAscii != 13 && KeyAscii != 27)
        return false;
    const bool enter = KeyAscii == 13;
    QWidget* destino = nullptr;
    if (campo == MaskEdBox1) {
        if (!enter)
            return false;
        destino = Text1[0];
    } else if (campo == Text1[0]) {
        if (enter) {
            destino = IntText1[1];
        } else if (Text1[0]->text().trimmed().isEmpty()) {
            ui::MuestraAviso(QStringLiteral("LA RAZON SOCIAL NO PUEDE SER NULA."));
            return true;
        } else {
            destino = MaskEdBox1;
        }
    } else if (campo == Text1[1]) {
        destino = enter ? static_cast<QWidget*>(MaskEdBox1) : IntText1[1];
    } else if (campo == IntText1[0]) {
        if (enter && ui::LeeEntero(IntText1[0]->Text()).value_or(0) == 0) {
            ui::MuestraAviso(QStringLiteral("EL NRO. DE ESTABLECIMIENTO NO PUEDE SER NULO."));
            return true;
        }
        destino = enter ? static_cast<QWidget*>(IntText1[1]) : Text1[0];
    } else if (campo == IntText1[1]) {
        destino = enter ? Text1[1] : Text1[0];
    } else {
        return false;
    }
    destino->setFocus();
    return true;
}

bool FLecturaDisco::eventFilter(QObject* objeto, QEvent* evento) {
    // True for the watched widget itself or for any widget inside it, since children carry the
    // filter too.
    const auto dentro = [objeto](QWidget* w) {
        return objeto == w || (w && w->isAncestorOf(qobject_cast<QWidget*>(objeto)));
    };
    if (evento->type() == QEvent::FocusIn) {
        if (dentro(CF1)) {
            CF1_GotFocus();
        } else if (dentro(File1)) {
            File1_GotFocus();
        } else if (dentro(Command1[0])) {
            Command1_0_GotFocus();
        } else if (dentro(Command5[0]) || dentro(Command5[1])) {
            Label3->hide();
        } else if (dentro(MaskEdBox1) || dentro(Text1[0]) || dentro(Text1[1]) ||
                   dentro(IntText1[0]) || dentro(IntText1[1])) {
            // The fields show values; the focus goes on to "Grabar Formularios
            // Seleccionados", or going back, to the control before the fields.
            if (Command1[3]->isVisible()) {
                // Going back with Shift+Tab the focus moves on to the control before the field
                // instead of jumping forward.
                if (static_cast<QFocusEvent*>(evento)->reason() == Qt::BacktabFocusReason)
                    ui::PasaFoco(static_cast<QWidget*>(objeto), false);
                else
                    Command1[3]->setFocus();
            }
        }
    } else if (evento->type() == QEvent::KeyPress &&
               (objeto == MaskEdBox1 || objeto == Text1[0] || objeto == Text1[1])) {
        // Only the three plain boxes are handled here; the number boxes use their KeyPress signal.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int ascii = tecla == Qt::Key_Return || tecla == Qt::Key_Enter ? 13
                          : tecla == Qt::Key_Escape                         ? 27
                                                                            : 0;
        if (ascii && TeclaCampo(static_cast<QWidget*>(objeto), ascii))
            return true;
    } else if (evento->type() == QEvent::FocusOut) {
        // Leaving the CUIT box or the industry box runs its check.
        if (dentro(MaskEdBox1))
            MaskEdBox1_LostFocus();
        else if (dentro(IntText1[1]))
            IntText1_1_LostFocus();
    }
    // Returns false unless the base class stops the event, so every event handled above still
    // reaches its widget.
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

// --- The save and the merge -----------------------------------------------------------

void FLecturaDisco::GrabaFormularios() {
    // The fields are checked in order and the first one that fails stops the save with its own
    // message.
    if (MaskEdBox1->ClipText().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO"));
        return;
    }
    if (Text1[0]->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UNA RAZON SOCIAL"));
        return;
    }
    if (Text1[1]->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR EL NOMBRE$ DE UNA PLANTA"));
        return;
    }
    if (!Fusiona())
        return;
    CF1->setFocus();
    CF1_GotFocus();
}

bool FLecturaDisco::Fusiona() {
    ui::CursorEspera espera;
    // Every ticked form file is read and checked before anything is written.
    std::vector<ArchivoPorFusionar> archivos;
    // Only ticked rows are collected, as (path, form text) pairs.
    for (int i = 0; i < LV5->cuenta(); ++i) {
        QTreeWidgetItem* fila = LV5->item(i);
        if (LV5->marcado(fila))
            archivos.push_back({fila->text(2), fila->text(0)});
    }
    std::vector<TablaPorFusionar> plan;
    try {
        // Checked against the disk's establishment number and CUIT; any ErrorFusion stops the save
        // before anything is written.
        plan = PreparaFusion(archivos, Label2[0]->text().trimmed().toInt(), Label2[1]->text());
    } catch (const ErrorFusion& e) {
        espera.restaura();
        ui::MuestraAviso(e.mensaje);
        return false;
    }

    // Adding keeps NroActual; a new establishment takes the lowest free number, so with 1, 2 and 4
    // in use it gets 3. When all 500 are taken nothing is written.
    qint16 destino = NroActual;
    if (M().ModoAlta == -1) {
        destino = 0;
        for (qint16 n = 1; n <= 500 && destino == 0; ++n)
            if (NroUsado[static_cast<size_t>(n)] == 0)
                destino = n;
        if (destino == 0) {
            espera.restaura();
            ui::MuestraAviso(QStringLiteral(
                "NO QUEDAN NÚMEROS DE ESTABLECIMIENTO LIBRES; NO SE INCORPORÓ NINGÚN DATO."));
            return false;
        }
    }

    Label3->setText(QStringLiteral("En Proceso ...."));
    Label3->show();
    // Repainted at once because the merge runs before control returns to the event loop.
    Label3->repaint();
    try {
        // Writes the plan under the target number with the industry, CUIT, razón social and planta
        // from the fields, and reports progress on Label3.
        EjecutaFusion(plan,
                      {destino, NumeroIndustria(), MaskEdBox1->Text(), Text1[0]->text().trimmed(),
                       Text1[1]->text().trimmed()},
                      [this](const QString& texto) {
                          Label3->setText(texto);
                          Label3->repaint();
                      });
    } catch (const ErrorFusion& e) {
        Label3->hide();
        espera.restaura();
        ui::MuestraAviso(e.mensaje);
        return false;
    }

    // The list and the numbers in use follow what was written.
    if (M().ModoAlta == 0)
        LV1->quitaItem(LV1->buscaNumero(destino));
    NroActual = destino;
    M().ItemLista =
        LV1->agregaItem(ui::FormatoEntero(destino, QStringLiteral("000")),
                        {ui::FormatoEntero(NumeroIndustria(), QStringLiteral("#######0")),
                         Text1[1]->text(), MaskEdBox1->Text(), Text1[0]->text()});
    // The number is marked as used so a later new establishment on this screen cannot take it
    // again.
    NroUsado[static_cast<size_t>(destino)] = 1;
    return true;
}

} // namespace quorvel

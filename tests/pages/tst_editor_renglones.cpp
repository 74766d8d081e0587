// The list page kind on its own: rows numbered under their owner, the list
// filled and kept from the tables, a clicked row copied from the list, numbers
// all in use, children deleted with their parent in one transaction, rows
// numbered by the database, and the guard: a save or load the engine refuses
// shows one message naming the file and changes nothing.

#include "tests/support/Entorno.h"

#include "pages/EditorRenglones.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::Cuenta;

namespace {

db::Database& B() {
    return *M().BaseB;
}

// Raw materials of the current establishment, as the form B lists keep them:
// a row copied from the list, focus to the first field, navigation kept.
class Materias : public EditorRenglones {
public:
    explicit Materias(int limite = 500) {
        nombre = new QLineEdit(this);
        nombre->setObjectName(QStringLiteral("Text1_0"));
        unidad = new QComboBox(this);
        unidad->setObjectName(QStringLiteral("Combo1"));
        unidad->addItems({QStringLiteral("Kg."), QStringLiteral("Litros")});
        cantidad = new tallix::TalEdit(this);
        cantidad->setObjectName(QStringLiteral("IntText1_0"));
        cantidad->cargaPropiedades({{QStringLiteral("Decimales"), 3}});

        configura({.base = [] { return M().BaseB.get(); },
                   .tabla = QStringLiteral("BMatPrimas"),
                   .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
                   .numero = QStringLiteral("Renglon"),
                   .limite = limite,
                   .patron = QStringLiteral("00000")});
        campo(Campo::De(QStringLiteral("NComercial"), nombre));
        campo(Campo::DeLista(QStringLiteral("Unidad"), unidad));
        campo(Campo::DeNumero(QStringLiteral("Cantidad"), cantidad,
                              QStringLiteral("###,###,##0.000")));
        columna({QStringLiteral("Renglón"), 960});
        columna({QStringLiteral("Nombre Comercial"),
                 1800,
                 ui::Alineacion::Izquierda,
                 QStringLiteral("NComercial"),
                 {},
                 nombre});
        columna({QStringLiteral("Unidad"),
                 1440,
                 ui::Alineacion::Izquierda,
                 QStringLiteral("Unidad"),
                 {},
                 unidad});
        columna({QStringLiteral("Cantidad Mensual"), 1680, ui::Alineacion::Derecha,
                 QStringLiteral("Cantidad"), QStringLiteral("###,###,##0.000"), cantidad});
        chequeo({[this] { return EnBlanco(nombre); },
                 QStringLiteral("DEBE TENER UN NOMBRE COMERCIAL INGRESADO")});
        chequeo({[this] { return unidad->currentIndex() < 0; },
                 QStringLiteral("DEBE INGRESAR UNA UNIDAD DE MEDIDA"), unidad});
        variantes({.llegada = Llegada::Lista,
                   .focoAlAgregar = nombre,
                   .focoAlModificar = nombre,
                   .navegacionConservada = true});
        areaEdicion({nombre, unidad, cantidad});
        ordenaPorEncabezado({0, 1});
        rotulo = new QLabel(this);
        rotuloRenglon(rotulo);
    }
    // A save that may be stopped once its number is known.
    void detieneCon(std::function<bool(qint16)> paso) { antesDeGrabar(std::move(paso)); }
    void Llena(const QString& n, int u, const QString& c) {
        nombre->setText(n);
        unidad->setCurrentIndex(u);
        cantidad->setText(c);
    }
    QLineEdit* nombre;
    QComboBox* unidad;
    tallix::TalEdit* cantidad;
    QLabel* rotulo;
};

// Equipment of the current establishment, a parent list: its fuels and raw
// materials are deleted with it.
class Equipos : public EditorRenglones {
public:
    Equipos() {
        texto = new QLineEdit(this);
        configura({.base = [] { return M().BaseD.get(); },
                   .tabla = QStringLiteral("DEquipo"),
                   .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
                   .numero = QStringLiteral("Equipo")});
        campo(Campo::De(QStringLiteral("Identificacion"), texto));
        columna({QStringLiteral("Equipo"), 960});
        columna({QStringLiteral("Equipo en Planta"),
                 2400,
                 ui::Alineacion::Izquierda,
                 QStringLiteral("Identificacion"),
                 {},
                 texto});
        variantes({.llegada = Llegada::Tabla,
                   .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL EQUIPO")});
        alEliminar([](qint16 numero) {
            const db::Params clave{db::Value(M().IdEstActual), db::Value(int(numero))};
            for (const char* hijos : {"DEquiComb", "DEquiMatPrima"})
                M().BaseD->exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ? AND Equipo = ?")
                                    .arg(QLatin1String(hijos)),
                                clave);
        });
    }
    QLineEdit* texto;
};

// The same list on a page without a way back.
class EquiposSinAnterior : public Equipos {
public:
    EquiposSinAnterior() {
        variantes({.llegada = Llegada::Tabla,
                   .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL EQUIPO"),
                   .sinAnterior = true});
    }
};

// Operations of the current establishment in 2005, numbered by the database
// (Auditoria), the number shown in the second list column; a row that has
// vanished is reported and the page stays.
class Operaciones : public EditorRenglones {
public:
    Operaciones() {
        kilos = new tallix::TalEdit(this);
        kilos->cargaPropiedades({{QStringLiteral("Decimales"), 2}});
        configura({.base = [] { return M().BaseE.get(); },
                   .tabla = QStringLiteral("Registro"),
                   .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                             {QStringLiteral("Periodo"), [] { return db::Value(2005); }}},
                   .numero = QStringLiteral("Auditoria"),
                   .porLaBase = true,
                   .columnaClave = 1,
                   .patron = QStringLiteral("########0"),
                   .orden = QStringLiteral("Auditoria")});
        campo(Campo::DeNumero(QStringLiteral("Kilos"), kilos, QStringLiteral("###,###,##0.00")));
        columna({QStringLiteral("Kilos"), 1400, ui::Alineacion::Derecha, QStringLiteral("Kilos"),
                 QStringLiteral("###,###,##0.00"), kilos});
        columna({QStringLiteral("Auditoria"), 1000});
        variantes({.llegada = Llegada::Tabla,
                   .mensajeLectura = QStringLiteral("ERROR LECTURA REGISTRO"),
                   .faltanteQueda = true});
    }
    void Nueva(const QString& k) {
        Agrega();
        kilos->setText(k);
        Grabar();
    }
    QTreeWidgetItem* Fila(qint32 numero) const { return LV1()->buscaNumero(numero, 1); }
    tallix::TalEdit* kilos;
};

QString Operaciones7() {
    return M()
        .BaseE
        ->scalar(QStringLiteral("SELECT group_concat(Auditoria || ':' || Kilos, '|') FROM (SELECT *"
                                " FROM Registro WHERE IdEst = 7 AND Periodo = 2005"
                                " ORDER BY Auditoria)"))
        .toText();
}

void Materia(int idEst, int renglon, const QString& nombre, const char* cantidad = "1") {
    B().exec(QStringLiteral("INSERT INTO BMatPrimas (IdEst, Renglon, NComercial, Unidad, Cantidad)"
                            " VALUES (?, ?, ?, 'Kg.', ?)"),
             {idEst, renglon, nombre, *db::Currency::fromText(QLatin1String(cantidad))});
}

QString Materias7() {
    return B()
        .scalar(QStringLiteral("SELECT group_concat(Renglon || ':' || NComercial || ':' || Unidad"
                               " || ':' || Cantidad, '|') FROM (SELECT * FROM BMatPrimas"
                               " WHERE IdEst = 7 ORDER BY Renglon)"))
        .toText();
}

// Overwrites part of a page of a database file, as a damaged disk would.
void DanaPagina(const QString& ruta, qint64 pagina, qint64 tamano) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((pagina - 1) * tamano + 200));
    f.write(QByteArray(64, '\x5a'));
}

} // namespace

class TstEditorRenglones : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void renglonesDelDuenoYCopiaDeLaLista();
    void numerosAgotados();
    void antesDeGrabarDecide();
    void grabarConArchivoBloqueado_data();
    void grabarConArchivoBloqueado();
    void paginaDanada();
    void hijosEnUnaTransaccion();
    void sinAnterior();
    void numeradosPorLaBase();
    void renglonQueFalta_data();
    void renglonQueFalta();
};

void TstEditorRenglones::renglonesDelDuenoYCopiaDeLaLista() {
    Materia(7, 2, QStringLiteral("SAL"), "1234.5");
    Materia(8, 1, QStringLiteral("DE OTRO"));
    Materias p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"00002", "SAL", "Kg.", "1.234,500"}}));

    ui::CapturaMensajes c;
    p.Agrega();
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(p.rotulo->text(), QStringLiteral("Renglón"));
    QCOMPARE(p.unidad->currentIndex(), -1); // a list field clears to no selection
    p.Llena(QStringLiteral(" AZUCAR "), 1, QStringLiteral("2,5"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The lowest number free under this owner; listed as typed, stored trimmed.
    QCOMPARE(p.NroActual(), 1);
    QCOMPARE(p.LV1()->filas().last(), (QStringList{"00001", " AZUCAR ", "Litros", "2,500"}));
    QCOMPARE(Materias7(), QStringLiteral("1:AZUCAR:Litros:25000|2:SAL:Kg.:12345000"));
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);

    // A click copies the list item into the fields; saving it again changes
    // nothing but its place in the list.
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    QCOMPARE(p.estado(), EditorRenglones::EnSeleccion);
    QCOMPARE(p.rotulo->text(), QStringLiteral("Renglón 002"));
    QCOMPARE(p.cantidad->Text(), QStringLiteral("1234,500"));
    QCOMPARE(p.unidad->currentText(), QStringLiteral("Kg."));
    p.Modifica();
    QVERIFY(!p.Command2(0)->isHidden()); // navigation kept while changing
    p.Grabar();
    QCOMPARE(Materias7(), QStringLiteral("1:AZUCAR:Litros:25000|2:SAL:Kg.:12345000"));
    QCOMPARE(p.LV1()->filas().last().first(), QStringLiteral("00002"));
    QCOMPARE(Cuenta(B(), QStringLiteral("BMatPrimas"), QStringLiteral("IdEst = 8")), 1);

    // Header sorting on the columns the page names, only those.
    p.LV1_ColumnClick(3);
    QCOMPARE(p.LV1()->item(0)->text(0), QStringLiteral("00001"));
    p.LV1_ColumnClick(1);
    QCOMPARE(p.LV1()->item(0)->text(1), QStringLiteral(" AZUCAR "));
    p.LV1_ColumnClick(0);
    QCOMPARE(p.LV1()->item(0)->text(0), QStringLiteral("00001"));
}

// Every number in use: a new row is refused, nothing is written over, and
// the list is left as it was before Agrega, with Agrega holding the focus.
void TstEditorRenglones::numerosAgotados() {
    for (int n = 1; n <= 3; ++n)
        Materia(7, n, QStringLiteral("M%1").arg(n));
    Materias p(3);
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    const QString antes = Materias7();
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 3 RENGLONES"));
    p.Command1(0)->click();
    p.Llena(QStringLiteral("NUEVA"), 0, QStringLiteral("1"));
    p.Command1(3)->setFocus();
    p.Command1(3)->click();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Materias7(), antes);
    QCOMPARE(p.LV1()->cuenta(), 3);
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
    QVERIFY(p.nombre->isHidden());
    QVERIFY(!p.LblExplica()->isHidden());
    QVERIFY(p.Command1(0)->hasFocus());
    for (int i = 1; i < 5; ++i)
        QVERIFY2(p.Command1(i)->isHidden(), qPrintable(p.Command1(i)->text()));
    QVERIFY(!p.Command2(0)->isHidden());
    QVERIFY(!p.Command2(1)->isHidden());
}

// The step before a save learns the number the row will take and can stop
// the save before anything is written; the page then stays as it was.
void TstEditorRenglones::antesDeGrabarDecide() {
    Materia(7, 1, QStringLiteral("SAL"));
    Materias p;
    QVERIFY(p.Carga());
    QList<qint16> numeros;
    bool sigue = false;
    p.detieneCon([&](qint16 n) {
        numeros.append(n);
        return sigue;
    });
    const QString antes = Materias7();
    p.Agrega();
    p.Llena(QStringLiteral("AZUCAR"), 0, QStringLiteral("1"));
    p.Grabar();
    QCOMPARE(Materias7(), antes);
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(p.NroUsado(2), 0);
    sigue = true;
    p.Grabar();
    QCOMPARE(numeros, (QList<qint16>{2, 2}));
    QCOMPARE(Materias7(), QStringLiteral("1:SAL:Kg.:10000|2:AZUCAR:Kg.:10000"));
    // A modified row: its own number.
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    p.Modifica();
    p.Grabar();
    QCOMPARE(numeros.last(), 1);
}

void TstEditorRenglones::grabarConArchivoBloqueado_data() {
    QTest::addColumn<bool>("alta");
    QTest::newRow("agregando") << true;
    QTest::newRow("modificando") << false;
}

// Another program holds FB.mdb's write lock: one message naming the file, no
// row written, the list and the state as they were; once free, it saves.
void TstEditorRenglones::grabarConArchivoBloqueado() {
    QFETCH(bool, alta);
    Materia(7, 1, QStringLiteral("SAL"));
    Materias p;
    QVERIFY(p.Carga());
    if (alta) {
        p.Agrega();
    } else {
        p.LV1_ItemClick(p.LV1()->item(0));
        p.Modifica();
    }
    p.Llena(QStringLiteral("AZUCAR"), 0, QStringLiteral("3"));
    const QString antes = Materias7();

    db::Database otro;
    otro.open(entorno.bases->ruta(QStringLiteral("FB.mdb")), entorno.bases->clave());
    otro.exec(QStringLiteral("BEGIN IMMEDIATE"));
    ui::CapturaMensajes c;
    p.Grabar();
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL GRABAR: ")) &&
                 c.textos().first().contains(QStringLiteral("FB.mdb")),
             qPrintable(c.textos().first()));
    QCOMPARE(p.estado(), alta ? EditorRenglones::EnAlta : EditorRenglones::EnModificacion);
    QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"00001", "SAL", "Kg.", "1,000"}}));
    otro.exec(QStringLiteral("ROLLBACK"));
    otro.close();
    QCOMPARE(Materias7(), antes);

    c.limpia();
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(B(), QStringLiteral("BMatPrimas"), QStringLiteral("NComercial = 'AZUCAR'")), 1);
    QCOMPARE(p.LV1()->cuenta(), alta ? 2 : 1);
}

// A damaged page of the table: the load and the save each show one message
// naming the file; the screen does not open on rows it cannot read, and a
// save that cannot read its row writes nothing.
void TstEditorRenglones::paginaDanada() {
    Materia(7, 1, QStringLiteral("SAL"));
    const QString ruta = entorno.bases->ruta(QStringLiteral("FB.mdb"));
    const qint64 raiz =
        B().scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'BMatPrimas'"))
            .toLong();
    const qint64 tamano = B().scalar(QStringLiteral("PRAGMA cipher_page_size")).toLong();
    Materias p;
    QVERIFY(p.Carga());
    p.Agrega();
    p.Llena(QStringLiteral("AZUCAR"), 0, QStringLiteral("3"));

    // The file is damaged behind the open screen, then read afresh.
    M().BaseB.reset();
    DanaPagina(ruta, raiz, tamano);
    M().BaseB = std::make_unique<db::Database>();
    M().BaseB->open(ruta, entorno.bases->clave());

    ui::CapturaMensajes c;
    p.Grabar();
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL GRABAR: ")) &&
                 c.textos().first().contains(QStringLiteral("FB.mdb")),
             qPrintable(c.textos().first()));
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(p.LV1()->cuenta(), 1);

    c.limpia();
    Materias otra;
    QVERIFY(!otra.Carga());
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL LEER: ")) &&
                 c.textos().first().contains(QStringLiteral("FB.mdb")),
             qPrintable(c.textos().first()));
}

// A parent row and its children go together, or not at all.
// A page without a way back never shows "<<": not when it opens, nor after a
// row is saved, cancelled or deleted; the way forward is back each time.
void TstEditorRenglones::sinAnterior() {
    EquiposSinAnterior p;
    QVERIFY(p.Carga());
    auto soloSiguiente = [&p] { return p.Command2(0)->isHidden() && !p.Command2(1)->isHidden(); };
    QVERIFY(soloSiguiente());
    ui::CapturaMensajes c;
    p.Agrega();
    p.texto->setText(QStringLiteral("CALDERA"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(soloSiguiente());
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    p.Modifica();
    p.Cancelar();
    QVERIFY(soloSiguiente());
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(soloSiguiente());

    // The same page with the way back shows it again.
    Equipos q;
    QVERIFY(q.Carga());
    q.Agrega();
    q.Cancelar();
    QVERIFY(!q.Command2(0)->isHidden());
}

void TstEditorRenglones::hijosEnUnaTransaccion() {
    db::Database& d = *M().BaseD;
    for (int equipo : {1, 2}) {
        d.exec(QStringLiteral(
                   "INSERT INTO DEquipo (IdEst, Equipo, Identificacion) VALUES (7, ?, 'E')"),
               {equipo});
        for (const char* hijos : {"DEquiComb", "DEquiMatPrima"})
            d.exec(QStringLiteral("INSERT INTO %1 (IdEst, Equipo, Renglon) VALUES (7, ?, 1)")
                       .arg(QLatin1String(hijos)),
                   {equipo});
    }
    auto filas = [&d](int equipo) {
        qint64 n = 0;
        for (const char* tabla : {"DEquipo", "DEquiComb", "DEquiMatPrima"})
            n += Cuenta(d, QLatin1String(tabla), QStringLiteral("IdEst = 7 AND Equipo = ?"),
                        {equipo});
        return n;
    };
    Equipos p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(filas(1), 0);
    QCOMPARE(p.NroUsado(1), 0);

    // The second child table cannot be written: nothing of equipment 2 goes.
    d.exec(QStringLiteral("DROP TABLE DEquiMatPrima"));
    c.limpia();
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    p.Elimina();
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL ELIMINAR: ")) &&
                 c.textos().first().contains(QStringLiteral("FD.mdb")),
             qPrintable(c.textos().first()));
    QCOMPARE(Cuenta(d, QStringLiteral("DEquipo"), QStringLiteral("Equipo = 2")), 1);
    QCOMPARE(Cuenta(d, QStringLiteral("DEquiComb"), QStringLiteral("Equipo = 2")), 1);
    QCOMPARE(p.NroActual(), 2);
    QCOMPARE(p.NroUsado(2), 1);
    QCOMPARE(p.LV1()->cuenta(), 1);
}

// The database gives a new row its number, shown in the key column; a number
// once given is never given again, not after deleting the last row, nor
// after the file is opened anew.
void TstEditorRenglones::numeradosPorLaBase() {
    M().BaseE->exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo) VALUES (8, 2005)"));
    Operaciones p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->cuenta(), 0);
    ui::CapturaMensajes c;
    p.Nueva(QStringLiteral("5"));
    p.Nueva(QStringLiteral("7,5"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.NroActual(), 3);
    QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"5,00", "2"}, {"7,50", "3"}}));
    QCOMPARE(Operaciones7(), QStringLiteral("2:50000|3:75000"));

    // The last row goes; the next one does not take its number.
    p.LV1_ItemClick(p.Fila(3));
    QCOMPARE(p.NroActual(), 3);
    p.Elimina();
    QCOMPARE(p.NroActual(), 0);
    p.Nueva(QStringLiteral("1"));
    QCOMPARE(p.NroActual(), 4);
    p.LV1_ItemClick(p.Fila(4));
    p.Elimina();
    M().BaseE.reset();
    M().BaseE = std::make_unique<db::Database>();
    M().BaseE->open(entorno.bases->ruta(QStringLiteral("FE.mdb")), entorno.bases->clave());
    p.Nueva(QStringLiteral("2"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.NroActual(), 5);
    QCOMPARE(Operaciones7(), QStringLiteral("2:50000|5:20000"));

    // A change keeps the number and moves the row to the end of the list.
    p.LV1_ItemClick(p.Fila(2));
    p.Modifica();
    p.kilos->setText(QStringLiteral("6"));
    p.Grabar();
    QCOMPARE(p.NroActual(), 2);
    QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"2,00", "5"}, {"6,00", "2"}}));
    QCOMPARE(Operaciones7(), QStringLiteral("2:60000|5:20000"));
}

void TstEditorRenglones::renglonQueFalta_data() {
    QTest::addColumn<QString>("paso");
    QTest::newRow("selección") << "click";
    QTest::newRow("eliminación") << "elimina";
    QTest::newRow("modificación") << "graba";
}

// A row deleted behind the open page: a click or a deletion says so and the
// page stays as it was; a change being saved adds the row again under a new
// number.
void TstEditorRenglones::renglonQueFalta() {
    QFETCH(QString, paso);
    Operaciones p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    p.Nueva(QStringLiteral("5"));
    p.Nueva(QStringLiteral("9"));
    p.LV1_ItemClick(p.Fila(1));
    p.Modifica();
    p.kilos->setText(QStringLiteral("4"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    M().BaseE->exec(QStringLiteral("DELETE FROM Registro WHERE Auditoria = 1"));

    if (paso == QLatin1String("graba")) {
        p.Grabar();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(p.NroActual(), 3);
        QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"9,00", "2"}, {"4,00", "3"}}));
        QCOMPARE(Operaciones7(), QStringLiteral("2:90000|3:40000"));
        return;
    }
    c.espera(QStringLiteral("ERROR LECTURA REGISTRO"));
    if (paso == QLatin1String("click")) {
        p.LV1_ItemClick(p.Fila(1));
        QCOMPARE(p.kilos->Text(), QStringLiteral("4,00")); // the fields keep what they held
    } else {
        p.Cancelar();
        p.LV1_ItemClick(p.Fila(2));
        M().BaseE->exec(QStringLiteral("DELETE FROM Registro WHERE Auditoria = 2"));
        p.Elimina();
    }
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.estado(), EditorRenglones::EnSeleccion);
    QCOMPARE(p.NroActual(), paso == QLatin1String("click") ? 1 : 2);
    QVERIFY(!p.Command1(1)->isHidden() && !p.Command1(2)->isHidden());
    QCOMPARE(p.LV1()->cuenta(), 2);
}

QTEST_MAIN(TstEditorRenglones)
#include "tst_editor_renglones.moc"

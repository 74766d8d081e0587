#pragma once

// What the form F tests do as a user: type into a field, press a button that
// is on screen, click a list line or a column header, and the rows they start
// from.

#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/ui/ListaVista.h"

#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace quorvel::test {

// Types `texto` into a control (a number box takes its keys in its inner box).
inline void Teclea(QWidget* control, const QString& texto) {
    QWidget* receptor = control->focusProxy() ? control->focusProxy() : control;
    receptor->setFocus();
    QTest::keyClicks(receptor, texto);
}

// Presses a button the user can see; false when it is hidden.
[[nodiscard]] inline bool Pulsa(QPushButton* boton) {
    if (!boton->isVisible())
        return false;
    QTest::mouseClick(boton, Qt::LeftButton);
    return true;
}

inline void ClickLinea(ui::ListaVista* lista, QTreeWidgetItem* item) {
    lista->scrollToItem(item);
    const QRect r = lista->visualItemRect(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(10, r.center().y()));
}

inline void ClickEncabezado(ui::ListaVista* lista, int columna) {
    QHeaderView* h = lista->header();
    lista->scrollToItem(lista->topLevelItem(0));
    lista->scrollTo(lista->model()->index(0, columna));
    const int x = h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

// The number column of every line, in list order.
inline QStringList Numeros(const ui::ListaVista* lista) {
    QStringList n;
    for (int i = 0; i < lista->cuenta(); ++i)
        n << lista->item(i)->text(0);
    return n;
}

inline db::Database& F() {
    return *M().BaseF;
}

// A column of vessel `numero` of `tabla` ("FAparatos" or "FDeclaracion").
inline db::Value ColumnaDe(const QString& tabla, int numero, const QString& columna,
                           int idEst = 7) {
    return F().scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ? AND IdAparato = ?").arg(columna, tabla),
        {idEst, numero});
}

// A vessel row of `tabla` ("FAparatos" or "FDeclaracion"): a valid vessel
// unless `valores` says otherwise.
inline void InsertaAparato(const QString& tabla, int idEst, int numero,
                           const QHash<QString, db::Value>& valores = {}) {
    QHash<QString, db::Value> fila{
        {QStringLiteral("IdEst"), idEst},
        {QStringLiteral("IdAparato"), numero},
        {QStringLiteral("Denominacion"), QStringLiteral("CALDERA %1").arg(numero)},
        {QStringLiteral("Identificacion"), QStringLiteral("ID-%1").arg(numero)},
        {QStringLiteral("Volumen"), db::Currency::fromRaw(10000000)},
        {QStringLiteral("Calef"), db::Currency::fromRaw(0)},
        {QStringLiteral("Presion"), db::Currency::fromRaw(100000)},
        {QStringLiteral("Registro"), numero},
        {QStringLiteral("Vencimiento"), db::Value()},
        {QStringLiteral("Expediente"), db::Value()},
        {tabla == u"FAparatos" ? QStringLiteral("Estado") : QStringLiteral("TipoMovi"), 0}};
    for (auto it = valores.begin(); it != valores.end(); ++it)
        fila[it.key()] = it.value();
    QStringList columnas;
    QStringList marcas;
    db::Params parametros;
    for (auto it = fila.begin(); it != fila.end(); ++it) {
        columnas << it.key();
        marcas << QStringLiteral("?");
        parametros << it.value();
    }
    M().BaseF->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabla, columnas.join(u','), marcas.join(u',')),
                    parametros);
}

// Master vessels 1..hasta of an establishment, but those in `salvo`, in one transaction.
inline void LlenaMaestro(int idEst, int hasta, const QList<int>& salvo = {}) {
    db::Transaction t(*M().BaseF);
    for (int n = 1; n <= hasta; ++n)
        if (!salvo.contains(n))
            InsertaAparato(QStringLiteral("FAparatos"), idEst, n);
    t.commit();
}

} // namespace quorvel::test

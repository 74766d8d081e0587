#include "output/GrabaDisco.h"

#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"
#include "platform/jet/Jet3Format.h"
#include "platform/jet/Jet3Writer.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorvel {

namespace {

const QString kCondicionEst = QStringLiteral("IdEst = ?");

// Why a file could not be written, in the user's words.
QString CausaDeGrabacion(jet::JetError::Kind tipo) {
    switch (tipo) {
    case jet::JetError::Kind::NoSpace:
        return QStringLiteral("NO HAY LUGAR SUFICIENTE EN EL DISCO");
    case jet::JetError::Kind::CannotWrite:
    case jet::JetError::Kind::CannotOpen:
        return QStringLiteral("NO SE PUEDE CREAR NI ESCRIBIR EN LA CARPETA ELEGIDA");
    default:
        return QStringLiteral("ERROR AL ARMAR EL ARCHIVO DE INTERCAMBIO");
    }
}

// A hidden name beside a file of the disk, for the new file while it is built
// ("tmp") or the old one while it is being replaced ("ant").
QString Oculto(const QString& ruta, const QString& uso) {
    const QFileInfo destino(ruta);
    return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
           QStringLiteral(".%1.%2").arg(QCoreApplication::applicationPid()).arg(uso);
}

// Renames within the folder; false (and the cause in `error`) when it fails.
bool Renombra(const QString& de, const QString& a, int& error) {
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0)
        return true;
    error = errno;
    return false;
}

// The message of a disk that could not be written because of `ruta`.
QString NoGrabado(const QString& ruta, const QString& causa) {
    return QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + QDir::toNativeSeparators(ruta) +
           QStringLiteral(": ") + causa + QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.");
}

} // namespace

GrabadorDisco::GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta)
    : progreso_(progreso), carpeta_(carpeta) {}

GrabadorDisco::~GrabadorDisco() {
    Descarta();
}

void GrabadorDisco::Progreso(const QString& texto) {
    if (!progreso_)
        return;
    progreso_->setText(texto);
    progreso_->repaint();
}

QString GrabadorDisco::GrabaBase(const QString& Formulario) {
    OlvidaBase();
    Progreso(QStringLiteral("Creando Base de Datos para el FORMULARIO \"") + Formulario +
             QLatin1Char('"'));
    const QString codigo = Formulario.trimmed();
    const QString ruta = RutaEnCarpeta(carpeta_ ? carpeta_->Valor() : QString(),
                                       ArchivoFormulario(codigo, M().IdEstActual));
    if (codigo != QLatin1String("X") && QFileInfo::exists(ruta) &&
        !ui::Pregunta(ui::TituloPrograma(),
                      QStringLiteral("Los Datos para el FORMULARIO '") + Formulario +
                          QStringLiteral("' ya existen.\r¿ Desea Reemplazarlos ?")))
        return {};
    ruta_ = ruta;
    formulario_ = codigo;
    return ruta_;
}

void GrabadorDisco::Agrega(db::Database& base, const QString& tabla, const QString& condicion,
                           const db::Params& parametros) {
    Progreso(QStringLiteral("Grabando '") + tabla + QLatin1Char('\''));
    const QString nombre = tabla.trimmed();
    tablas_.push_back(
        LeeTablaLocal(base, nombre, nombre, condicion, parametros, formulario_, noAdmitido_));
}

void GrabadorDisco::GrabaTabla(const QString&, db::Database& NombreBaseReal,
                               const QString& NombreTabla) {
    Agrega(NombreBaseReal, NombreTabla, kCondicionEst, {db::Value(int(M().IdEstActual))});
}

void GrabadorDisco::GrabaTablaRen(const QString&, db::Database& NombreBaseReal,
                                  const QString& NombreTabla) {
    Agrega(NombreBaseReal, NombreTabla, QStringLiteral("IdEst = ? AND Periodo = ?"),
           {db::Value(int(M().IdEstActual)), db::Value(int(M().PeriodoActual))});
}

void GrabadorDisco::GrabaEmpresa(const QString&, const QString& NombreTabla) {
    Agrega(*M().BaseA, NombreTabla, QStringLiteral("CUIT = ?"), {db::Value(M().CuitActual)});
}

void GrabadorDisco::CierraBase() {
    if (ruta_.isEmpty())
        return;
    const QString ruta = ruta_;
    const QString formulario = formulario_;
    const std::vector<jet::Table> tablas = std::move(tablas_);
    const QString noAdmitido = noAdmitido_;
    OlvidaBase();
    if (!noAdmitido.isEmpty()) {
        Descarta();
        throw ErrorGrabacion{noAdmitido};
    }

    const QString temporal = Oculto(ruta, QStringLiteral("tmp"));
    QFile::remove(temporal);
    for (const Pendiente& p : pendientes_)
        if (p.destino == ruta)
            QFile::remove(p.temporal); // the same form written again: the later one counts
    std::erase_if(pendientes_, [&](const Pendiente& p) { return p.destino == ruta; });
    const auto falla = [&](const QString& causa) {
        QFile::remove(temporal);
        Descarta();
        return ErrorGrabacion{NoGrabado(ruta, causa)};
    };
    // A file without a password would be handed in unprotected.
    const db::Ajustes ajustes(M().RutaApp);
    if (ajustes.claveIntercambio().isEmpty())
        throw falla(ajustes.falla());
    // The file's header holds only so much: a longer password would not protect it as written.
    if (!jet::passwordFits(ajustes.claveIntercambio()))
        throw falla(QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 NO SIRVE PARA "
                                   "LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA %3 CARACTERES DE LA "
                                   "PÁGINA DE CÓDIGOS 1252 (EUROPA OCCIDENTAL), SIN BARRA "
                                   "INVERTIDA NI CARACTERES DE CONTROL")
                        .arg(QLatin1String(db::Ajustes::NombreClaveIntercambio),
                             QDir::toNativeSeparators(db::Ajustes::rutaArchivo(M().RutaApp)))
                        .arg(jet::detail::kMaxPasswordLength));
    try {
        jet::writeJet3Database(temporal, ajustes.claveIntercambio(), tablas);
    } catch (const jet::JetValueError& e) {
        if (e.problem().kind == jet::ValueProblem::Kind::RowTooLarge) {
            QFile::remove(temporal);
            Descarta();
            throw ErrorGrabacion{
                FilaNoCabe(formulario, PaginaDeTabla(e.problem().table), e.problem().excess)};
        }
        throw falla(CausaDeGrabacion(e.kind()));
    } catch (const jet::JetError& e) {
        throw falla(CausaDeGrabacion(e.kind()));
    }
    pendientes_.push_back({temporal, ruta});
}

void GrabadorDisco::CierraDisco() {
    OlvidaBase();
    std::vector<Pendiente> pendientes = std::move(pendientes_);
    pendientes_.clear();
    // First the old files go aside under temporary names, then the new ones
    // take their names; a step that fails undoes the ones before it.
    std::vector<QString> apartados(pendientes.size()); // the old file's temporary name, if any
    size_t apartadosHechos = 0;
    size_t puestos = 0;
    QString fallido;
    int error = 0;
    for (; apartadosHechos < pendientes.size(); ++apartadosHechos) {
        const Pendiente& p = pendientes[apartadosHechos];
        const QFileInfo viejo(p.destino);
        if (!viejo.exists() && !viejo.isSymLink())
            continue;
        const QString aparte = Oculto(p.destino, QStringLiteral("ant"));
        QFile::remove(aparte);
        // A folder in the file's place is not an old file to replace.
        if (viejo.isDir() || !Renombra(p.destino, aparte, error)) {
            fallido = p.destino;
            break;
        }
        apartados[apartadosHechos] = aparte;
    }
    if (fallido.isEmpty()) {
        for (; puestos < pendientes.size(); ++puestos) {
            const Pendiente& p = pendientes[puestos];
            if (!Renombra(p.temporal, p.destino, error)) {
                fallido = p.destino;
                break;
            }
        }
    }
    if (fallido.isEmpty()) {
        for (const QString& aparte : apartados)
            if (!aparte.isEmpty())
                QFile::remove(aparte);
        return;
    }
    // Back as it was: the new files go, the old ones return to their names.
    for (size_t i = 0; i < puestos; ++i)
        QFile::remove(pendientes[i].destino);
    for (const Pendiente& p : pendientes)
        QFile::remove(p.temporal);
    for (size_t i = 0; i < apartadosHechos; ++i)
        if (!apartados[i].isEmpty())
            Renombra(apartados[i], pendientes[i].destino, error);
    throw ErrorGrabacion{
        NoGrabado(fallido, CausaDeGrabacion(error == ENOSPC ? jet::JetError::Kind::NoSpace
                                                            : jet::JetError::Kind::CannotWrite))};
}

void GrabadorDisco::OlvidaBase() {
    ruta_.clear();
    formulario_.clear();
    tablas_.clear();
    noAdmitido_.clear();
}

void GrabadorDisco::Descarta() {
    OlvidaBase();
    for (const Pendiente& p : pendientes_)
        QFile::remove(p.temporal);
    pendientes_.clear();
}

QString CarpetaNoGrabable(const QString& carpeta) {
    const QString c = carpeta.trimmed();
    if (c.isEmpty())
        return QStringLiteral("DEBE SELECCIONAR LA CARPETA DONDE SE GRABARÁN LOS FORMULARIOS");
    // A folder named from the working folder would not be the one the box shows.
    const QFileInfo info(c);
    if (info.isRelative() || !info.isDir() || !info.isWritable())
        return QStringLiteral("NO SE PUEDE GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(c);
    return {};
}

QString VerificaFormulario(const QString& codigo) {
    const FormularioIntercambio* f = FormularioDeCodigo(codigo);
    if (!f)
        return {};
    Module1& m = M();
    QString noAdmitido;
    for (const QString& tabla : f->tablasEscritas) {
        if (codigo == QLatin1String("A") && tabla == QLatin1String("Empresas"))
            LeeTablaLocal(*m.BaseA, tabla, tabla, QStringLiteral("CUIT = ?"),
                          {db::Value(m.CuitActual)}, codigo, noAdmitido);
        else
            LeeTablaLocal(BaseLocal(f->base), tabla, tabla, kCondicionEst,
                          {db::Value(int(m.IdEstActual))}, codigo, noAdmitido);
        if (!noAdmitido.isEmpty())
            return noAdmitido;
    }
    return {};
}

} // namespace quorvel

#include "output/GrabaDisco.h"

#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"
#include "platform/jet/DiskFile.h"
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

using Colocado = jet::disk::Journal::Placed;

// The message of a disk that could not be written because of `ruta`: the
// exchange file it stands for, or the folder for the journal and the folder
// itself. It says what the folder holds now.
QString NoGrabado(const QString& ruta, const QString& carpeta, const QString& causa,
                  Colocado::Names nombres = Colocado::Names::Old) {
    const QString archivo = jet::disk::exchangeFileOf(ruta);
    const QString cabeza =
        archivo.isEmpty()
            ? QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(carpeta)
            : QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + QDir::toNativeSeparators(archivo);
    switch (nombres) {
    case Colocado::Names::Old:
        return cabeza + QStringLiteral(": ") + causa +
               QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.");
    case Colocado::Names::WillReturn:
        return cabeza + QStringLiteral(": ") + causa +
               QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS ANTERIORES DE LA "
                              "CARPETA: SE REPONDRÁN AL VOLVER A GRABAR EN ELLA O AL ABRIR EN "
                              "ELLA ESTA PANTALLA. NO ENTREGUE ESTOS ARCHIVOS.");
    case Colocado::Names::Lost:
        break;
    }
    return cabeza + QStringLiteral(": ") + causa +
           QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS ANTERIORES DE LA CARPETA. "
                          "NO ENTREGUE ESTOS ARCHIVOS.");
}

// A disk the folder refuses before any file of it is put in place.
QString CarpetaOcupada(const QString& carpeta, const QString& causa) {
    return QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(carpeta) +
           QStringLiteral(": ") + causa + QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.");
}
const QString kEnCurso = QStringLiteral("OTRA GRABACIÓN ESTÁ EN CURSO EN ELLA");
// Another user's journals that cannot be read: whether that user's disk is
// being written there cannot be known.
QString SinRevisar(const QStringList& diarios) {
    return QStringLiteral("TIENE ARCHIVOS OCULTOS DE GRABACIONES DE OTRO USUARIO QUE EL PROGRAMA "
                          "NO PUEDE REVISAR (") +
           diarios.join(QStringLiteral(", ")) + QLatin1Char(')');
}
const QString kSinReponer =
    QStringLiteral("TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO REPONER TODAVÍA");
const QString kSinBloqueos =
    QStringLiteral("SU SISTEMA DE ARCHIVOS NO ADMITE BLOQUEOS, SIN LOS CUALES UN DISCO NO SE "
                   "PUEDE GRABAR CON SEGURIDAD");

} // namespace

GrabadorDisco::GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta)
    : progreso_(progreso), carpeta_(carpeta) {
    // A disk left unfinished in the folder the screen opens on, or is turned to, is put back.
    if (!carpeta_)
        return;
    Restaura(carpeta_->Valor());
    cambio_ = QObject::connect(carpeta_, &ui::SelectorCarpeta::Cambio, carpeta_,
                               [this](const QString& c) { Restaura(c); });
}

GrabadorDisco::~GrabadorDisco() {
    QObject::disconnect(cambio_);
    Descarta();
}

void GrabadorDisco::Restaura(const QString& carpeta) {
    const QString aviso = RestauraCarpeta(carpeta);
    if (aviso.isEmpty() || avisadas_.contains(aviso))
        return;
    avisadas_.insert(aviso);
    ui::MuestraAviso(aviso);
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
    const QString carpeta = carpeta_ ? carpeta_->Valor() : QString();
    // A disk begins where the last one in the folder left it whole.
    if (pendientes_.empty())
        Restaura(carpeta);
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoFormulario(codigo, M().IdEstActual));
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

    const QString carpeta = QFileInfo(ruta).absolutePath();
    const auto falla = [&](const QString& causa, const QString& donde) {
        Descarta();
        return ErrorGrabacion{NoGrabado(donde, carpeta, causa)};
    };
    // The journal, held from the disk's first hidden file to its end (its
    // failure is told of the file it was opened for).
    if (!diario_.isOpen())
        if (const int e = diario_.begin(carpeta)) {
            const QStringList ajenos = diario_.unchecked();
            Descarta();
            throw ErrorGrabacion{
                e == EBUSY    ? CarpetaOcupada(carpeta, kEnCurso)
                : e == ENOLCK ? CarpetaOcupada(carpeta, kSinBloqueos)
                : !ajenos.isEmpty()
                    ? CarpetaOcupada(carpeta, SinRevisar(ajenos))
                    : NoGrabado(ruta, carpeta, CausaDeGrabacion(jet::disk::kindOf(e)))};
        }
    const QString temporal = diario_.hidden(ruta, QStringLiteral("tmp"));
    for (const Pendiente& p : pendientes_)
        if (p.destino == ruta)
            jet::disk::remove(p.temporal); // the same form written again: the later one counts
    std::erase_if(pendientes_, [&](const Pendiente& p) { return p.destino == ruta; });
    // A file at a hidden name of this run is none of its own: it stays.
    if (jet::disk::identityOf(temporal).exists)
        throw falla(CausaDeGrabacion(jet::JetError::Kind::CannotWrite), ruta);
    pendientes_.push_back({temporal, ruta});
    const auto fallaArchivo = [&](const QString& causa) { return falla(causa, ruta); };
    // A file without a password would be handed in unprotected.
    const db::Ajustes ajustes(M().RutaApp);
    if (ajustes.claveIntercambio().isEmpty())
        throw fallaArchivo(ajustes.falla());
    // The file's header holds only so much: a longer password would not protect it as written.
    if (!jet::passwordFits(ajustes.claveIntercambio()))
        throw fallaArchivo(
            QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 NO SIRVE PARA "
                           "LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA %3 CARACTERES DE LA "
                           "PÁGINA DE CÓDIGOS 1252 (EUROPA OCCIDENTAL), SIN BARRA "
                           "INVERTIDA NI CARACTERES DE CONTROL")
                // In one step: a "%" in the folder's path is not a place to fill.
                .arg(QLatin1String(db::Ajustes::NombreClaveIntercambio),
                     QDir::toNativeSeparators(db::Ajustes::rutaArchivo(M().RutaApp)),
                     QString::number(jet::detail::kMaxPasswordLength)));
    try {
        jet::writeJet3Database(temporal, ajustes.claveIntercambio(), tablas);
    } catch (const jet::JetValueError& e) {
        if (e.problem().kind == jet::ValueProblem::Kind::RowTooLarge) {
            Descarta();
            throw ErrorGrabacion{
                FilaNoCabe(formulario, PaginaDeTabla(e.problem().table), e.problem().excess)};
        }
        throw fallaArchivo(CausaDeGrabacion(e.kind()));
    } catch (const jet::JetError& e) {
        throw fallaArchivo(CausaDeGrabacion(e.kind()));
    }
}

void GrabadorDisco::CierraDisco() {
    OlvidaBase();
    if (pendientes_.empty()) {
        // Nothing was built: the journal goes (or the next opening removes it).
        diario_.end(true);
        return;
    }
    // The files of a disk are in one folder.
    const QString carpeta = QFileInfo(pendientes_.front().destino).absolutePath();
    std::vector<std::pair<QString, QString>> archivos;
    for (const Pendiente& p : pendientes_)
        archivos.emplace_back(p.temporal, p.destino);
    pendientes_.clear();
    const Colocado r = diario_.place(archivos);
    switch (r.outcome) {
    case Colocado::Outcome::Whole:
        return;
    case Colocado::Outcome::Busy:
        throw ErrorGrabacion{CarpetaOcupada(carpeta, kEnCurso)};
    case Colocado::Outcome::Pending:
        throw ErrorGrabacion{CarpetaOcupada(carpeta, kSinReponer)};
    case Colocado::Outcome::Unchecked:
        throw ErrorGrabacion{CarpetaOcupada(carpeta, SinRevisar(r.unchecked))};
    case Colocado::Outcome::Failed:
        break;
    }
    throw ErrorGrabacion{
        NoGrabado(r.path, carpeta, CausaDeGrabacion(jet::disk::kindOf(r.error)), r.names)};
}

QString RestauraCarpeta(const QString& carpeta) {
    const jet::disk::Settled estado = jet::disk::settle(carpeta);
    const QString nombre = QDir::toNativeSeparators(carpeta.trimmed());
    QStringList avisos;
    // In one step: a "%" in the folder's path or a file's name is not a place to fill.
    const auto avisa = [&](const QString& texto, const QStringList& archivos) {
        if (!archivos.isEmpty())
            avisos << texto.arg(nombre, archivos.join(QStringLiteral(", ")));
    };
    avisa(QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO REPONER: "
                         "REVISE SUS ARCHIVOS DE INTERCAMBIO ANTES DE ENTREGARLOS. LA GRABACIÓN "
                         "DEJÓ EN ELLA ESTOS ARCHIVOS OCULTOS: %2. BÓRRELOS UNA VEZ REVISADOS Y "
                         "ESTE AVISO NO SE REPETIRÁ."),
          estado.untouched);
    if (estado.untouched.isEmpty() && estado.pending)
        avisos << QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO "
                                 "REPONER TODAVÍA: SE REPONDRÁ AL VOLVER A GRABAR EN ELLA O AL "
                                 "ABRIR EN ELLA ESTA PANTALLA. NO ENTREGUE SUS ARCHIVOS HASTA "
                                 "ENTONCES.")
                      .arg(nombre);
    // A disk that went in whole: its exchange files are what the user has.
    avisa(QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN QUE SE COMPLETÓ ENTERA Y CUYOS "
                         "ARCHIVOS DE INTERCAMBIO SE CAMBIARON DESPUÉS: ESTÁN COMO USTED LOS "
                         "DEJÓ. QUEDAN DE ELLA ESTOS ARCHIVOS OCULTOS, SU DIARIO Y LAS COPIAS DE "
                         "LOS ARCHIVOS ANTERIORES, QUE PUEDE BORRAR: %2."),
          estado.changed);
    avisa(QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN QUE SE COMPLETÓ ENTERA, PERO NO SE "
                         "PUDIERON QUITAR ESTOS ARCHIVOS OCULTOS QUE DEJÓ: %2. SE INTENTARÁ DE "
                         "NUEVO AL VOLVER A GRABAR EN ELLA O AL ABRIR EN ELLA ESTA PANTALLA."),
          estado.stuck);
    // Another user's may be that user's way back: never this user's to delete.
    avisa(QStringLiteral("LA CARPETA %1 TIENE ESTOS ARCHIVOS OCULTOS DE GRABACIONES DE OTRO "
                         "USUARIO, QUE ESTE PROGRAMA NO TOCA: %2."),
          estado.others);
    avisa(QStringLiteral("LA CARPETA %1 TIENE ESTOS ARCHIVOS CON NOMBRES OCULTOS DE UNA GRABACIÓN "
                         "QUE ELLA NO PUSO ALLÍ, Y QUE SE DEJARON COMO ESTÁN: %2."),
          estado.strays);
    return avisos.join(QLatin1Char(' '));
}

void GrabadorDisco::OlvidaBase() {
    ruta_.clear();
    formulario_.clear();
    tablas_.clear();
    noAdmitido_.clear();
}

void GrabadorDisco::Descarta() {
    OlvidaBase();
    // Nothing built has taken a name yet: the new files go, then the journal
    // (while one stays, so does the journal that lets the next opening remove it).
    bool limpio = true;
    for (const Pendiente& p : pendientes_)
        if (jet::disk::remove(p.temporal) != 0)
            limpio = false;
    pendientes_.clear();
    diario_.end(limpio);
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

#include "output/GrabaDisco.h"

#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"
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

} // namespace

GrabadorDisco::GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta)
    : progreso_(progreso), carpeta_(carpeta) {}

GrabadorDisco::~GrabadorDisco() = default;

void GrabadorDisco::Progreso(const QString& texto) {
    if (!progreso_)
        return;
    progreso_->setText(texto);
    progreso_->repaint();
}

QString GrabadorDisco::GrabaBase(const QString& Formulario) {
    Descarta();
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
    const std::vector<jet::Table> tablas = std::move(tablas_);
    const QString noAdmitido = noAdmitido_;
    Descarta();
    if (!noAdmitido.isEmpty())
        throw ErrorGrabacion{noAdmitido};

    // Written whole under a temporary name beside the file, then renamed over it.
    const QFileInfo destino(ruta);
    const QString temporal = destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                             QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile::remove(temporal);
    const auto falla = [&](const QString& causa) {
        QFile::remove(temporal);
        return ErrorGrabacion{QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") +
                              QDir::toNativeSeparators(ruta) + QStringLiteral(": ") + causa};
    };
    // A file without a password would be handed in unprotected.
    const db::Ajustes ajustes(M().RutaApp);
    if (ajustes.claveIntercambio().isEmpty())
        throw falla(ajustes.falla());
    try {
        jet::writeJet3Database(temporal, ajustes.claveIntercambio(), tablas);
    } catch (const jet::JetError& e) {
        throw falla(CausaDeGrabacion(e.kind()));
    }
    if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) !=
        0)
        throw falla(CausaDeGrabacion(errno == ENOSPC ? jet::JetError::Kind::NoSpace
                                                     : jet::JetError::Kind::CannotWrite));
}

void GrabadorDisco::Descarta() {
    ruta_.clear();
    formulario_.clear();
    tablas_.clear();
    noAdmitido_.clear();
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

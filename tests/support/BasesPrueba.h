#pragma once

#include <QString>
#include <QTemporaryDir>

namespace quorvel::test {

// A throw-away program folder for one test: fresh copies of the six databases (built from the
// current schema and reference files once per test run, then copied), the report templates
// ("*.rpt") of the built program folder, and a quorvel.ini with the default passwords.
// Create one in init() (or per test) and let it go in cleanup(): the folder is removed with it.
//
//     std::unique_ptr<BasesPrueba> bases;
//     void init() { bases = std::make_unique<BasesPrueba>(); QVERIFY2(bases->isValid(), ...); }
class BasesPrueba {
public:
    BasesPrueba();

    // Whether the folder and every copy were made; error() says what failed.
    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // The program folder, without a trailing separator.
    QString carpeta() const { return dir_.path(); }
    // A file of the program folder ("FA.mdb" -> "<folder>/FA.mdb").
    QString ruta(const QString& archivo) const;
    // The database password the copies are keyed with.
    QString clave() const;

private:
    QTemporaryDir dir_;
    QString error_;
};

} // namespace quorvel::test

#include "platform/ErroExecucion.h"

#include <QHash>

ErroExecucion::ErroExecucion(int numero, QString descricion)
    : numero_(numero),
      descricion_(descricion.isEmpty() ? DescricionErro(numero) : std::move(descricion)),
      texto_(QStringLiteral("%1 %2").arg(descricion_).arg(numero).trimmed().toStdString()) {}

QString DescricionErro(int numero) {
    static const QHash<int, QString> descricions = {
        {5, QStringLiteral("Chamada a procedemento ou argumento non válido")},
        {6, QStringLiteral("Desbordamento")},
        {9, QStringLiteral("Subíndice fóra do intervalo")},
        {13, QStringLiteral("Os tipos non coinciden")},
        {52, QStringLiteral("Nome ou número de ficheiro incorrecto")},
        {53, QStringLiteral("Non se atopa o ficheiro")},
        {62, QStringLiteral("Entrada despois do final do ficheiro")},
        {70, QStringLiteral("Permiso denegado")},
        {75, QStringLiteral("Erro de acceso á ruta ou ao ficheiro")},
        {91, QStringLiteral("Non se estableceu a variable de obxecto")},
        {94, QStringLiteral("Uso non válido de Null")},
        {429, QStringLiteral("O compoñente ActiveX non pode crear o obxecto")},
        {438, QStringLiteral("O obxecto non admite esta propiedade ou método")},
        {453, QStringLiteral("Non se atopa o punto de entrada da biblioteca")},
        {3021, QStringLiteral("Non hai ningún rexistro actual")},
        {3022, QStringLiteral("Valor duplicado nun índice único")},
        {3024, QStringLiteral("Non se atopa o ficheiro da base de datos")},
        {3031, QStringLiteral("Contrasinal non válido")},
        {3045, QStringLiteral("O ficheiro xa está en uso")},
        {3078, QStringLiteral("Non se atopa a táboa")},
        {3265, QStringLiteral("Non se atopa o elemento nesta colección")},
        {3343, QStringLiteral("Formato de base de datos non recoñecido")},
        {3800, QStringLiteral("Non é un índice desta táboa")},
        {5003, QStringLiteral("Non hai ningún documento activo")},
    };
    return descricions.value(numero);
}

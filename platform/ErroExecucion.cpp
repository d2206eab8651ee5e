/*
 * Builds the failure object and the number-to-text table behind it. The constructor fills an empty
 * description from DescricionErro, then joins the description and the number into a std::string
 * owned by the exception. what() returns a pointer into that string, so the text lives as long as
 * the exception does.
 */
#include "platform/ErroExecucion.h"

#include <QHash>

// texto_ is built from descricion_, which is already set because it is declared before texto_.
// Number 53 with no description gives "Non se atopa o ficheiro 53". An unknown number gives "
// 999", and trimmed() cuts that to "999".
ErroExecucion::ErroExecucion(int numero, QString descricion)
    : numero_(numero),
      descricion_(descricion.isEmpty() ? DescricionErro(numero) : std::move(descricion)),
      texto_(QStringLiteral("%1 %2").arg(descricion_).arg(numero).trimmed().toStdString()) {}

// The static table is built once, on the first call, and every later call shares it.
QString DescricionErro(int numero) {
    static const QHash<int, QString> descricions = {
        // The numbers the program raises itself: the run time's text for any
        // number it has no name for.
        {1, QStringLiteral("Erro definido pola aplicación ou polo obxecto")},
        {201, QStringLiteral("Erro definido pola aplicación ou polo obxecto")},
        {5, QStringLiteral("Chamada a procedemento ou argumento non válido")},
        {6, QStringLiteral("Desbordamento")},
        {9, QStringLiteral("Subíndice fóra do intervalo")},
        {13, QStringLiteral("Os tipos non coinciden")},
        {48, QStringLiteral("Erro ao cargar a biblioteca")},
        {52, QStringLiteral("Nome ou número de ficheiro incorrecto")},
        {53, QStringLiteral("Non se atopa o ficheiro")},
        {58, QStringLiteral("O ficheiro xa existe")},
        {62, QStringLiteral("Entrada despois do final do ficheiro")},
        {68, QStringLiteral("Dispositivo non dispoñible")},
        {70, QStringLiteral("Permiso denegado")},
        {75, QStringLiteral("Erro de acceso á ruta ou ao ficheiro")},
        {76, QStringLiteral("Non se atopa a ruta")},
        {91, QStringLiteral("Non se estableceu a variable de obxecto")},
        {94, QStringLiteral("Uso non válido de Null")},
        {429, QStringLiteral("O compoñente ActiveX non pode crear o obxecto")},
        {438, QStringLiteral("O obxecto non admite esta propiedade ou método")},
        {453, QStringLiteral("Non se atopa o punto de entrada da biblioteca")},
        {3019, QStringLiteral("Operación non válida sen un índice actual")},
        {3020, QStringLiteral("Update sen AddNew")},
        {3021, QStringLiteral("Non hai ningún rexistro actual")},
        {3022, QStringLiteral("Valor duplicado nun índice único")},
        {3024, QStringLiteral("Non se atopa o ficheiro da base de datos")},
        {3027,
         QStringLiteral("Non se pode actualizar: a base de datos ou o obxecto é só de lectura")},
        {3031, QStringLiteral("Contrasinal non válido")},
        {3043, QStringLiteral("Erro de disco ou de rede")},
        {3045, QStringLiteral("O ficheiro xa está en uso")},
        {3049, QStringLiteral("Non se pode abrir a base de datos: non se recoñece ou está danada")},
        {3051, QStringLiteral("Non se pode abrir o ficheiro: falta permiso para usalo")},
        {3078, QStringLiteral("Non se atopa a táboa")},
        {3251, QStringLiteral("Este tipo de obxecto non admite a operación")},
        {3265, QStringLiteral("Non se atopa o elemento nesta colección")},
        {3343, QStringLiteral("Formato de base de datos non recoñecido")},
        {3420, QStringLiteral("O obxecto non é válido ou xa non está definido")},
        {3800, QStringLiteral("Non é un índice desta táboa")},
        {5003, QStringLiteral("Non hai ningún documento activo")},
    };
    // value() gives an empty QString for a number missing from the table. The constructor then
    // keeps that empty description, and the text holds only the number.
    return descricions.value(numero);
}

#include "checking/ParaOCorrector.h"

#include "platform/Ansi.h"
#include "platform/dao/Conexion.h"
#include "speller/libortcli.h"

std::optional<QString> MotivoNonCabeNoCorrector(const QString& texto, const QString& accion) {
    const QChar c = PrimeiroForaDeAnsi(texto);
    if (c.isNull()) {
        return std::nullopt;
    }
    return QStringLiteral("Non se pode %1: o corrector non admite o carácter «%2».").arg(accion, c);
}

std::optional<QString> MotivoNonEngadirAoDicPersoal(const QString& palabra) {
    // Told before the character, so that the message never quotes a block of
    // text; nor does it count the characters, since the dialog's word box holds
    // only the first 32,767 of a longer word.
    if (dao::LonxitudeCaracteres(palabra) > OrtcliLonxitudeMaximaPalabra) {
        return QStringLiteral(
                   "Non se pode engadir a palabra ao dicionario persoal: o corrector só "
                   "admite palabras de ata %1 caracteres.")
            .arg(int{OrtcliLonxitudeMaximaPalabra});
    }
    return MotivoNonCabeNoCorrector(
        palabra, QStringLiteral("engadir «%1» ao dicionario persoal").arg(palabra));
}

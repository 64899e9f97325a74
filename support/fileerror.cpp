/*
 * Turns the errno code of a failed file operation into one German sentence, translated in the
 * context "TFileError". The access tells reading from writing where the wording differs. The file
 * name supplies the folder when a write finds no folder. Any code without its own sentence falls
 * back to the system's text and its number.
 */
#include "fileerror.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

QString FileErrorReason(int error, const TFileName& name, TFileAccess access)
{
    // Only Write counts as writing; any other access value gets the reading wordings.
    const bool write = access == TFileAccess::Write;
    switch (error) {
    case ENOSPC: return QCoreApplication::translate("TFileError", "Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT: return QCoreApplication::translate("TFileError", "Der Speicherplatz, der diesem Benutzer zusteht (Quota), ist aufgebraucht.");
    case EFBIG: return QCoreApplication::translate("TFileError", "Die Datei würde größer, als das Dateisystem oder die Grenze für Dateigrößen erlaubt.");
    // Permission is reported as missing for writing or for reading, according to the access.
    case EACCES: return write ? QCoreApplication::translate("TFileError", "Die Berechtigung zum Schreiben fehlt.") : QCoreApplication::translate("TFileError", "Die Berechtigung zum Lesen fehlt.");
    case EPERM: return QCoreApplication::translate("TFileError", "Das Betriebssystem lässt das nicht zu (die Datei oder der Ordner ist geschützt).");
    case EROFS: return QCoreApplication::translate("TFileError", "Das Dateisystem ist schreibgeschützt.");
    case ENOENT:
        // On writing, ENOENT is worded as the missing folder named by name.Folder().Shown(); on
        // reading, as the missing file.
        return write ? QCoreApplication::translate("TFileError", "Den Ordner „%1“ gibt es nicht.").arg(name.Folder().Shown()) : QCoreApplication::translate("TFileError", "Die Datei gibt es nicht.");
    case ENOTDIR: return QCoreApplication::translate("TFileError", "Ein Teil des Pfades ist kein Ordner.");
    case EISDIR: return QCoreApplication::translate("TFileError", "Das ist ein Ordner, keine Datei.");
    case ELOOP: return QCoreApplication::translate("TFileError", "Die symbolischen Verknüpfungen des Pfades bilden eine Schleife.");
    case ENAMETOOLONG: return QCoreApplication::translate("TFileError", "Der Name ist zu lang für das Dateisystem.");
    // ENXIO and ENODEV share one sentence, as EMFILE and ENFILE do below.
    case ENXIO:
    case ENODEV: return QCoreApplication::translate("TFileError", "Das Gerät ist nicht bereit oder nicht vorhanden.");
    case EIO: return QCoreApplication::translate("TFileError", "Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    case ETXTBSY: return QCoreApplication::translate("TFileError", "Die Datei ist ein Programm, das gerade läuft.");
    case EPIPE: return QCoreApplication::translate("TFileError", "Niemand liest mehr, was das Programm schreibt (die Pipe ist geschlossen).");
    case EBUSY: return QCoreApplication::translate("TFileError", "Die Datei oder das Gerät ist gerade belegt.");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("TFileError", "Es sind zu viele Dateien geöffnet.");
    case ENOMEM: return QCoreApplication::translate("TFileError", "Der Arbeitsspeicher reicht nicht aus.");
    case EBADF:
        return write ? QCoreApplication::translate("TFileError", "Die Datei ist nicht zum Schreiben geöffnet.")
                     : QCoreApplication::translate("TFileError", "Die Datei ist nicht zum Lesen geöffnet.");
    case ESTALE: return QCoreApplication::translate("TFileError", "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig.");
    default:
        // The strerror text is decoded from the local 8-bit encoding; the first arg fills %1 with
        // it and the second fills %2 with the code, so code 9999 ends "(Fehler 9999)."
        return QCoreApplication::translate("TFileError", "Das Betriebssystem meldet: %1 (Fehler %2).").arg(QString::fromLocal8Bit(std::strerror(error))).arg(error);
    }
}

#include "core/Messages.h"

#include "core/SharedState.h"
#include "core/ShortDate.h"
#include "core/TextFormat.h"

namespace Messages {

QString messageText(const SharedState& state, QDate today)
{
    const QString& a1 = state.MsgArg1;
    const QString& a2 = state.MsgArg2;
    switch (state.MsgNum) {
    case 1: return QStringLiteral("No data to print.");
    case 4: return QStringLiteral("Too many numbers to fit in the maximium of 20 rows.");
    case 5: return QStringLiteral("Correct: number ") + a1 + QStringLiteral(" is higher than allowed in Draw.");
    case 6: return QStringLiteral("Correct: number 0 not allowed in Draw.");
    case 7: return QStringLiteral("Not enough Data");
    case 8: return QStringLiteral("Check for wrong entry.");
    case 13: return QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
    case 14: return QStringLiteral("Bad Filename. Must be in the form MYFILE.Lto");
    case 15: return QStringLiteral("No Records.");
    case 16:
        return QStringLiteral("File in wrong format. If old format will load it. Sun will be checked, "
                              "uncheck it and check right draw days. Then reset 'New' date to date of "
                              "next draw after date in last record. Do not save file until date advance "
                              "works ok.");
    case 17: return QStringLiteral("Must be from ") + a2 + QStringLiteral("  to ") + a1;
    case 18: return QStringLiteral("No Record to Correct.");
    case 19: return QStringLiteral("Left to Right difference must be at least ") + a1;
    case 20: return QStringLiteral("Number of picks greater than allowed for database.");
    case 21: return QStringLiteral("Error in Calculation. Check inputs");
    case 23: return QStringLiteral("Cannot sort file.");
    case 24: return QStringLiteral("Cannot work with missing number");
    case 25: return QStringLiteral("Bad filename, must be in the form MYFILE.INV");
    case 27: return QStringLiteral("Must be from 1 to 10");
    case 28: return QStringLiteral("Must be from 1 to 60");
    case 29: return QStringLiteral("Correct: missing number.");
    case 30: return QStringLiteral("Not a proper date, Correct format: ") + ShortDate::format(today);
    case 31: return QStringLiteral("No records in the database");
    case 32: return QStringLiteral("Cannot clear.");
    case 36: return QStringLiteral("No record to add to the database.");
    case 37: return QStringLiteral("Correct: duplicate numbers.");
    case 38: return QStringLiteral("Correct: number 0 not allowed in Draw.");
    case 39: return QStringLiteral("Date cannot be greater than last record.") + a1;
    case 40: return QStringLiteral("Cannot change while records exist in a database. 'Delete All' first.");
    case 41: return QStringLiteral("Record Number does not exist.");
    case 42: return QStringLiteral("Minimum matches greater than numbers to check.");
    case 43: return QStringLiteral("Must be between ") + a2 + QStringLiteral(" and ") + a1;
    case 44:
        return QStringLiteral("No records to work with. Either start a new Database in 'View and Edit "
                              "Database' or 'Open a File from Disk'. Open the Sample.Lto file to learn "
                              "and use all the features. Be sure to read 'How to Use the Program'.");
    case 45: return QStringLiteral("Max amount of records = 2000.");
    case 46: return QStringLiteral("105 Row limit.");
    case 47: return QStringLiteral("Low number is greater than High.");
    case 48: return QStringLiteral("Must have at least 10 records in database to use.");
    case 49: return QStringLiteral("Must be between 10 and ") + Str(state.NumRecs);
    case 50:
        return QStringLiteral("Hot + Cold + Due numbers must be greater than 0 and not more than picks "
                              "allowed in this draw, which is ")
            + Str(state.NumCols - 2);
    case 51:
        return QStringLiteral("No enough data, see Hot graph. Only ") + a2
            + QStringLiteral(" different numbers in the database or number of draws selected. Must have at least 10.");
    default: break;
    }
    return QString();
}

QString questionText(const SharedState& state)
{
    static const QString eraseQuestion =
        QStringLiteral(" file in memory will be erased. Do you wish to go back and save it to Disk?.");
    switch (state.YesNoMode) {
    case 1: return QStringLiteral(" Continue with Printout.");
    case 2: return QStringLiteral(" Print in Color.");
    case 3: return state.FileName + eraseQuestion;
    case 5: return state.InvFilePath + eraseQuestion;
    case 7:
        return QStringLiteral(" The dates in this file read day first or month first alike. "
                              "Is the day first (31/12/2024)?");
    default: break;
    }
    return QString();
}

} // namespace Messages

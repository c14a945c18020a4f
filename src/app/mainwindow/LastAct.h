#pragma once

#include <QString>
#include <optional>

// "LastPraxi.ini" in the office folder names the act last opened through the open command:
// its creation date as stored ("yyyy/mm/dd") on the first line, its id on the second.
struct LastAct {
    QString CrDate;
    QString IlvaroID;
};

// Empty when the file does not exist; a missing line reads as an empty text.
std::optional<LastAct> ReadLastAct();

#pragma once

#include <optional>
#include <string>
#include <vector>

// "Name, the Mode Lvl N Body Gender Race Discipline": the first line of a record.
std::string graveyardTitle();
// "Graveyard/" and the title with only safe characters, then ".txt"; a very long name or
// title is cut so that the file name stays one every file system takes.
std::string graveyardFilePath();

// Writes the twelve-line record of a character lost for good: title, the three lines of its
// permadeath screen and its five attributes. The folder is made when missing; a record with
// the same title is kept, and the new one takes a number after the title ("... 2.txt").
// Returns the path written, or nothing when the record could not be written.
std::optional<std::string> writeGraveyardRecord(std::string deathLine, std::string playTimeLine,
                                                std::string archivedLine);

// The names in a folder, oldest first by time of writing; the last 20 of them, newest first.
std::vector<std::string> listFolderEntries(const std::string& folder);

// Lists the newest twenty records by title, then a key.
void showGraveyard();

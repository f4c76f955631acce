#pragma once

#include <QString>

struct App;
struct DrawDatabase;
struct SharedState;

// FileDirectory: runs the open or save dialog for FileDlgMode 1..4; sets FilePath,
// or sets FileDlgMode to 9 and empties FilePath when cancelled. Other modes do nothing.
void FileDirectory(App& app);

// The file part of LoadDatabase and SaveDatabase; the main menu hides itself before
// and shows the next window after. Messages go through the dialog service.
void LoadDatabaseFile(App& app);
// The same open without the dialog, for a file named on the command line: true when
// the file was read, false when its messages were shown and the database emptied.
bool LoadDatabaseFrom(App& app, const QString& path);
void SaveDatabaseFile(App& app);

// Moving a database between the shared state and its file form.
DrawDatabase databaseFromState(const SharedState& state);
void installDatabase(SharedState& state, const DrawDatabase& database);
void installDatabase(SharedState& state, DrawDatabase&& database);
// Empties the database in memory as a failed load does.
void emptyDatabase(SharedState& state);

#pragma once

class WindowRegistry;

// Makes the database editor's windows known to the navigator: "LDbase", "InRecNum", "Extract".
void registerDatabaseWindows(WindowRegistry& registry);

#pragma once

#include <string>

namespace host {

/// Whether `name` stays inside the folder it is taken relative to: not empty, not absolute, and
/// with no "." or ".." part. Names may come from the network (level ids), so every file
/// operation checks them.
bool IsSafeRelativeName(const std::string& name);

/// Creates a folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

/// The folder of the running program, from /proc/self/exe; empty when unknown.
std::string ExecutableFolder();

/// The data folder of an edition: `$XDG_DATA_HOME` or `~/.local/share`, then "kelvarin" or
/// "kelvarin-console". Empty when neither variable gives a home.
std::string DefaultDataFolder(bool console);

}  // namespace host

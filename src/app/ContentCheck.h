#pragma once

/// The content is part of the program: the start-up reads all of it, as the game will, before it opens the save, and
/// a file that cannot be read stops the start.
namespace ContentCheck {

/// Reads every table, text, layout, and the pay and gift tables, and looks up every picture and text that the tables
/// and layouts name, in the art index that must have been loaded, and in every language. What it read is held: play
/// reads the content from memory only, so a file changed under the running game changes nothing. Throws a ContentError
/// whose message is a sentence for the player that names the file, the line and the cell, key or attribute of the first
/// fault found.
void Run();

/// Reads every table as `Run` does, which must be within a `StrictContent`: a table that cannot be read throws a
/// ContentError. Nothing is held or checked against the art and the texts.
void ReadTables();

} // namespace ContentCheck

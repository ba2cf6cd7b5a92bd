#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "bench/BareWindow.h"
#include "bench/DeviceFamily.h"

class LaunchedApp;
class QWidget;

// Registers the benchmark once for each device family and note size, named
// "<name>/<family>/<size>", with the time of the program's path as each iteration's time.
void registerPerFamilyAndNote(const std::string& name, std::span<const std::size_t> noteSizes,
                              void (*run)(benchmark::State&, const DeviceFamily&, std::size_t));

// Gives the note input the keyboard and puts the cursor after its text, as a click into it and
// the End key (Ctrl+End in a multi-line view) do: the program shows a text it set from its start.
void putCursorAtEnd(QWidget* input, const DeviceFamily& family);

// The text of a line edit or a plain text edit as UTF-8, as the program reads its note.
std::string inputText(const QWidget& input);

// The program's note holding the text, and a bare window of the family's screen, shown, with a
// widget of the note's kind holding the same text at the note's place; in both the cursor stands
// after the text.
struct NotesSideBySide {
    QWidget* program;
    std::unique_ptr<BareWindow> bare;
};
NotesSideBySide showNoteBesideBare(LaunchedApp& app, const DeviceFamily& family, const std::string& text);

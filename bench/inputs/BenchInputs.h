#pragma once
// The inputs of the benchmarks, generated the same way on every run: the
// densest template the editor's rules allow and synthetic sections with the
// lengths and letters of a real word list.
#include <filesystem>
#include <functional>
#include <string>

#include "core/EditorField.h"
#include "core/WordBase.h"

namespace verdan::bench {

// A 40 × 40 field of 254 slots (the most a template may hold), laid with
// PlaceSlot: horizontal slots on the odd rows, vertical ones on the odd
// columns, crossing at every odd cell, many of them starting together.
EditorField DensestTemplateField();

// A section of `records` records, grouped by length and sorted as the
// section editor keeps it. Lengths and letters follow the shares of a
// Russian word list; questions are 15 to 60 characters of text.
SectionFile SyntheticSection(int records);

// A folder for the benchmark's files, removed when the program ends.
const std::filesystem::path& BenchDir();

// The files of the inputs above in BenchDir, each written once per run
// through the core writers (or by a child process, see WriteInAChild).
const std::filesystem::path& DensestTemplateFile();
const std::filesystem::path& SyntheticSectionFile(int records);

// Runs `write` in a child process and waits for it: a program that measures
// the peak memory of its own children must stay small itself, since a child
// starts with its parent's peak.
void WriteInAChild(const std::function<void()>& write);

// A two-letter word that the section does not hold: an insertion at the
// front of the section, where the most records move.
std::string AbsentTwoLetterWord(const SectionFile& section);

}  // namespace verdan::bench

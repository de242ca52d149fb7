/*
 * Builds the quiz's fixed table of questions and hands out its entries by number. The first call
 * to question runs buildCatalogue, which writes the questions out in order and lets column turn
 * their offers into choices, tying each offer to a button by its place in the list. The table then
 * stays in a static inside question, and callers get references into it.
 */
#include "core/Catalogue.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace trivell {
namespace {

// Buttons in the order they stand on screen, top to bottom; the same on every question.
constexpr std::array<const char *, 8> buttonColumn = {
    "Command10", "Command9",  "Command8",  "Command6",
    "Command7",  "Command11", "Command12", "Command13",
};

// A caption, and the entry it lists when that differs from the caption.
struct Offer {
    // Not explicit, so that the table can write an offer as a plain braced list. Both initialisers
    // read the parameters, which hide the fields of the same names, so entry does not depend on
    // caption being set first.
    Offer(const char *caption, const char *entry = nullptr)
        : caption(caption), entry(entry ? entry : caption)
    {
    }
    std::string caption;
    std::string entry;
};

// Pairs the offers with buttonColumn from the top down, so the order of the offers decides which
// button carries which. In question 6 the fourth offer gives Command6 the caption "Com1, Com3" and
// the entry "Serial Port 1".
std::vector<Choice> column(std::initializer_list<Offer> offers)
{
    std::vector<Choice> choices;
    std::size_t row = 0;
    for (const Offer &offer : offers) {
        // With at, a ninth offer throws std::out_of_range instead of reading past the eight
        // buttons.
        choices.push_back({buttonColumn.at(row++), offer.caption, offer.entry});
    }
    return choices;
}

std::array<QuestionDefinition, questionCount> buildCatalogue()
{
    // The fields are filled by position, and several neighbours are plain strings, so two swapped
    // texts would still compile. The expected order is written in entries, not captions: question
    // 6 lists "FDD", not "Floppy Disk Controller". Where there are descriptions, they stand in
    // that same order: in question 4 "- 12 Volt" comes first, as does "Blue".
    auto catalogue = std::to_array<QuestionDefinition>({
        {1,
         "You need to know what the Hex Adress are to these devices. Start with LPT 1 and LPT 2. "
         "After that COM 1 to COM 4.",
         column({{"2E8H"}, {"3E8H"}, {"2F8H"}, {"278H"}, {"3F8H"}, {"378H"}}),
         {},
         {"378H", "278H", "3F8H", "2F8H", "3E8H", "2E8H"},
         "Perfect",
         "Right answer should be: 378H, 278H, 3F8H, 2F8H, 3E8H and 2E8H! Try Again!",
         "Wait to the last question before you Exit, please"},
        {2,
         "There are many modem commands from Hayes that you must know. ",
         column({{"ATA"}, {"ATD"}, {"ATZ"}, {"ATF1"}, {"ATHN"}, {"ATMN"}, {"ATSR"}, {"ATH"}}),
         {"Reset", "Hang up", "Display register", "Hangs up modem", "Answer", "Speaker off/on",
          "Dial", "Half - duplex off"},
         {"ATZ", "ATHN", "ATSR", "ATH", "ATA", "ATMN", "ATD", "ATF1"},
         "That's correct my friend",
         "Right answer should be: ATZ, ATHN, ATSR, ATH, ATA, ATMN, ATD, ATF1! Try Again!",
         "Wait to the last question before you Quit, please"},
        {3,
         "Just look at the right frame and put in the correct order.",
         column({{"Pentium"}, {"Pentium Pro"}, {"Pentium 2"}, {"L1"}, {"L2"}}),
         {"External Cache memory", "387 PIN - Socket 8", "273 PIN - Socket 7",
          "Internal Cache memory", "242 PIN - Slot 1"},
         {"L2", "Pentium Pro", "Pentium", "L1", "Pentium 2"},
         "Once again You've done it! Very good!",
         "Right answer should be: L2, Pentium Pro, Pentium, L1 and Pentium 2! Try Again!",
         "Wait to the last question before you Exit, please"},
        {4,
         "Thera are some cables in a computer. What colour goes to what power?",
         column({{"Red"}, {"White"}, {"Yellow"}, {"Blue"}}),
         {"- 12 Volt", "+ 5 Volt", "- 5 Volt", "+ 12 Volt"},
         {"Blue", "Red", "White", "Yellow"},
         "Yes!",
         "Right answer should be: Blue, Red, White and Yellow! Try Again!",
         "Wait to the last question before you Quit, please"},
        {5,
         "You must know the 6 different RAID types. ",
         column({{"RAID 0"}, {"RAID 1"}, {"RAID 2"}, {"RAID 3"}, {"RAID 4"}, {"RAID 5"}}),
         {"Parallell Transfer With Parity", "Disk Mirror and Duplexing",
          "Disk Striping With Parity", "Hamming Code ECC",
          "Independent Data Disks With Shared Parity Disk", "Disk Striping Without Parity"},
         {"RAID 3", "RAID 1", "RAID 5", "RAID 2", "RAID 4", "RAID 0"},
         "Right offcause!",
         "Right answer should be: RAID 3, RAID 1, RAID 5, RAID 2, RAID 4 and RAID 0! Try Again!",
         "Wait to the last question before you Exit, please"},
        {6,
         "IRQ is it about this time. Start with number 0 and go to number 7.",
         column({{"System Timer"},
                 {"LPT 2"},
                 {"LPT 1"},
                 {"Com1, Com3", "Serial Port 1"},
                 {"Keyboard"},
                 {"Floppy Disk Controller", "FDD"},
                 {"Com2, Com4", "Serial Port 2"},
                 {"Cascade to IRQ 9"}}),
         {},
         {"System Timer", "Keyboard", "Cascade to IRQ 9", "Serial Port 2", "Serial Port 1", "LPT 2",
          "FDD", "LPT 1"},
         "Couldn't be better!",
         "Right answer should be: System Timer, Keyboard, Cascade to IRQ 9, Serial Port 2, "
         "Serial Port 1, LPT 2, FDD, LPT 1! Try Again!",
         "Wait to the last question before you Quit, please"},
        {7,
         "IRQ is it again. Continue with number 8 to 15.",
         column({{"Secondary IDE Controller"},
                 {"PS/2 Mouse"},
                 {"Primary HD Controller"},
                 {"Real-Time Clock"},
                 {"Cascade to IRQ 2"},
                 {"Available"},
                 {"Available"},
                 {"Coprocessor"}}),
         {},
         {"Real-Time Clock", "Cascade to IRQ 2", "Available", "Available", "PS/2 Mouse",
          "Coprocessor", "Primary HD Controller", "Secondary IDE Controller"},
         "Final question is now OK!",
         "Right answer should be: Real-Time Clock, Cascade to IRQ 2, Available, Available, "
         "PS/2 Mouse, Coprocessor, Primary HD Controller, Secondary IDE Controller! Try Again!",
         ""},
    });
    // std::to_array takes its size from the list, so a question too few or too many stops the
    // build here. An array declared with questionCount elements would silently fill missing ones
    // with empty definitions.
    static_assert(std::tuple_size_v<decltype(catalogue)> == questionCount,
                  "the catalogue holds every question of the quiz");
    return catalogue;
}

} // namespace

const QuestionDefinition &question(int number)
{
    // Built on the first call, so other files may call this while their own statics are being set
    // up, as bench/Interaction.cpp does for q4Order. If building throws, the next call tries
    // again.
    static const std::array<QuestionDefinition, questionCount> catalogue = buildCatalogue();
    if (number < 1 || number > questionCount)
        throw std::out_of_range("no question number " + std::to_string(number));
    // Goes by place in the table, not by the number stored in the entry: 7 gives index 6. The
    // check above must come first, since 0 would become a huge unsigned index.
    return catalogue[static_cast<std::size_t>(number - 1)];
}

} // namespace trivell

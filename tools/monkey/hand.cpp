/*
 * Finds the board being played and makes the random choices behind a player's gestures: a weighted
 * pick, an invented name and an answer to an open text keyboard. The draws come from the generator
 * the hand was given by reference, so adding, dropping or reordering one changes what a seed plays
 * from there on.
 */
#include "hand.h"

#include "puzzle/play/play_screen_link.h"

namespace monkey {

puzzle::Playfield* BoardOnScreen(app::Kelvarin& game) {
    if (!game.playfield || !game.playfield->ActiveInHierarchy()) {
        return nullptr;
    }
    // The link's board is preferred; without a link, or with one that holds no board, the first
    // board among the children is taken.
    if (auto* link = game.playfield->Get<puzzle::PlayScreenLink>(); link != nullptr && link->playfield) {
        return link->playfield.Get();
    }
    return game.playfield->GetInChildrenFirst<puzzle::Playfield>();
}

int Hand::Pick(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) {
        total += w;
    }
    // The total must be above zero, as `Below` needs a non-empty range. With weights {6, 2, 2} a
    // roll of 7 passes the first, leaves 1 and lands on index 1. A weight of 0 is never picked,
    // which is how a caller switches a choice off.
    int roll = Below(total);
    int index = 0;
    for (int w : weights) {
        if (roll < w) {
            return index;
        }
        roll -= w;
        ++index;
    }
    return index - 1;
}

std::string Hand::SomeName() {
    static const char* const kNames[] = {"Foam",
                                         "my level",
                                         "Bäder & Düsen",
                                         "泡泡浴室",
                                         "Ванная",
                                         "",
                                         "   ",
                                         "a\"b<c>&d",
                                         "x\xff\xfe",
                                         "\xe2\x80",
                                         "🛁🦆",
                                         "Tab\there",
                                         "line\nbreak",
                                         "%s%n%x",
                                         "../../data.data",
                                         "'; DROP TABLE levels; --"};
    const int choice = Below(static_cast<int>(std::size(kNames)) + 1);
    if (choice < static_cast<int>(std::size(kNames))) {
        return kNames[choice];
    }
    // One draw in 17 lands past the table and gives one letter repeated 1 to 300 times.
    return std::string(static_cast<size_t>(Below(300)) + 1, static_cast<char>('a' + Below(26)));
}

bool Hand::Type(GameStart& start) {
    host::ScriptedKeyboard& keyboard = start.Host().keyboard;
    if (keyboard.GetStatus() != platform::TextKeyboard::Status::Visible) {
        return false;
    }
    switch (Pick({6, 2, 2})) {
        case 0:
            keyboard.SetText(SomeName());
            keyboard.Submit();
            break;
        case 1:
            keyboard.Type(SomeName());
            break;
        default:
            keyboard.Cancel();
            break;
    }
    return true;
}

}  // namespace monkey

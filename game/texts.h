// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows and every key word it reads, in the language of
// the session. German is the game's own language; another language comes from
// its message catalogue (lang/<code>.po), chosen once at start-up and handed
// to the game flow with the rest of its machine (GameIo).
//
// A translation takes the cells of its German text: it is never longer, and a
// shorter one is filled up with blanks, so that every cursor position and every
// blanking step of the screen stays as it is. Key words are what the player
// types; the German key is always accepted too.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/po_catalogue.h"

namespace vemo {

// clang-format off: the texts in groups, several to a line
enum class Text {
    // the board
    ComputerName,
    PipDifference,
    CubeLabel,
    CubeValueLabel,
    OffAndScoreLabels,
    BarLabel,
    DieLabel,
    HumanName,
    ComputerFrom,
    ComputerTo,
    HumanFrom,
    HumanTo,
    WrongEntry,
    // the doubling cube
    ComputerOffers,
    HumanOffers,
    // typed dice
    TypedDie1,
    TypedDie2,
    TypedHumanDie,
    TypedComputerDie,
    // end of a game, saving, the farewell screen
    Single,
    Gammon,
    Backgammon,
    SavePrompt,
    NamePrompt,
    NewGamePrompt,
    NoFreeRecordName,
    RecordNotSaved,
    SaveRetryPrompt,
    Farewell,
    Goodbye,
    // the title screen
    TitleName,
    TitleA,
    TitleProgram,
    TitleBy,
    TitleAnd,
    TitleInstructions,
    TitleMove,
    TitlePass,
    TitleEnter,
    TitleBearOff,
    TitleOffer,
    TitleAccept,
    TitleRefuse,
    TitleQuit,
    TitleTypedDice,
    TitleOtherKey,
    // the terminal
    TerminalTooSmall,
    // the page's address
    AddressRefused,
    AddressSeedNotANumber,
    AddressSeedTooLarge,
    AddressUnknownLanguage,
    AddressFlagValue,
    // an interrupted game at start-up
    JournalAskGame,
    JournalAskScore,
    JournalAskPrompt,
    JournalCannotGoOn,
    JournalForeign,
    JournalDamaged,
    JournalDiffers,
    JournalKeptAs,
    JournalAnyKey,
    JournalBusy,
    JournalNotAJournal,
    JournalNoLock,
    JournalNotWritten,
    JournalNoRoom,
    JournalUpdated,
    // the help line below the screen, and why an entry was refused
    HelpVemoTurn,
    HelpVemoTurnThenStuck,
    HelpVemoCannotMove,
    HelpVemoClosedOut,
    HelpHumanClosedOut,
    HelpHumanWon,
    HelpVemoWon,
    HelpAbandoned,
    HelpOnePoint,
    HelpPoints,
    HelpTwoDice,
    HelpTitleKey,
    HelpNewGameKey,
    HelpOpeningHumanStarts,
    HelpOpeningVemoStarts,
    HelpRollOrDouble,
    HelpRollNoDouble,
    HelpClosedOutOrDouble,
    HelpClosedOutNoDouble,
    HelpFromPoint,
    HelpFromBar,
    HelpMustPass,
    HelpToTargets,
    HelpToTargetsOrBack,
    HelpToAny,
    HelpTargetOr,
    HelpTypedOpeningDie,
    HelpTypedHumanDie,
    HelpTypedVemoDie,
    HelpContinue,
    HelpCubeOffer,
    HelpVemoTakes,
    HelpVemoDrops,
    HelpWrong,
    HelpWrongWithoutReason,
    HelpBoreOff,
    HelpWinResult,
    HelpWinByRefusal,
    HelpSingle,
    HelpSaveAnswer,
    HelpPlayerName,
    HelpSaveRetry,
    HelpSaveRetryNoRight,
    HelpSaveRetryAgain,
    HelpNewGameAnswer,
    HelpContinueAnswer,
    HelpFarewellKey,
    HelpHint,
    HelpHintDecided,
    HelpHintBook,
    HelpHintNoMove,
    HelpTutorSame,
    HelpTutorOther,
    HelpHintWords,
    HelpHintWordsBook,
    HelpHintBetter,
    HelpHintBetterPlain,
    HelpHintWorse,
    HelpHintWorsePlain,
    HelpHintEqual,
    HelpTutorWhy,
    HelpTutorWhyYours,
    HelpKeyContinue,
    HelpKeyTakeBack,
    HelpAskAbandon,
    HelpTakenBack,
    HelpTapFromPoints,
    HelpTapNothing,
    HelpFromPointTap,
    HelpFromBarTap,
    HelpMustPassTap,
    HelpToTargetsTap,
    HelpToTargetsOrBackTap,
    HelpToAnyTap,
    WhyNotAPointTo,
    WhyNotAPointFrom,
    WhyNoChecker,
    WhyNothingOnBar,
    WhyBarFirst,
    WhyPointBlocked,
    WhyEntryBlocked,
    WhyTargetsBlocked,
    WhyWrongWay,
    WhyNoDieFits,
    WhyOnlyBearOff,
    WhyNotInHome,
    WhyCheckersOutside,
    WhyCheckerBehind,
    WhyMovePossible,
    WhyNotADie,
    WhySameOpeningDie,
    // what a turn does, in words: points, hits, blots and shots, the race
    WordsPointName,
    WordsBarPoint,
    WordsMidpoint,
    WordsOnBoard,
    WordsThe,
    WordsOnThe,
    WordsAnd,
    WordsNumbers,
    WordsMakes,
    WordsAnchors,
    WordsGivesUp,
    WordsSplits,
    WordsHitsOne,
    WordsHits,
    WordsEscapesOne,
    WordsEscapes,
    WordsPrime,
    WordsOffOne,
    WordsOff,
    WordsHomeOne,
    WordsHome,
    WordsNoBlot,
    WordsBlotOne,
    WordsBlots,
    WordsNoShot,
    WordsShotOne,
    WordsShots,
    WordsBlotsShots,
    WordsBreaksContact,
    WordsRace,
    // said to a screen reader: the moves and the cube in words, the position
    SayRolled,
    SayMove,
    SayMoveHit,
    SayEnter,
    SayEnterHit,
    SayBearOff,
    SayDoubles,
    SayTakes,
    SayDrops,
    SayNoMoreMove,
    SayOneChecker,
    SayCheckers,
    SayPoint,
    SayBar,
    SayOff,
    SayPips,
    SayCubeCentred,
    SayCubeOwned,
    SayScore,
    SayFromPoints,
    SayPointEmpty,
    SayBarEmpty,
    SayOffNone,
    SayPlainStart,
    // the browser page's own labels
    PageScreen,
    PageKeys,
    PageAnnouncements,
    PageReadPosition,
    PageMute,
    PageHelpLine,
    PageGlyphs,
    PageGlyphsNext,
    PageLanguage,
    PageManual,
    PageRecords,
    PageDelete,
    PageSettings,
    PageHint,
    PageTutor,
    PageKeyBar,
    PagePoints,
    PageAutoPlay,
    PageKeyboard,
    PageNewGame,
    // key words
    KeyYes,
    KeyNo,
    KeyDouble,
    KeyTypedDice,
    KeyBar,
    KeyBearOff,
    KeyEnd,
    KeyPosition,
};
// clang-format on

// How a translation has to fit.
enum class Fit {
    Cells,   // the German text's cells: at most as long, filled up with blanks
    Notice,  // a message of its own: at most `field` characters once its
             // {placeholders} are filled in (0: any length)
    Key,     // a key word the player types (and the game shows): 1..field
             // characters, no blanks, not starting with a digit
};

struct TextInfo {
    Text id;
    std::string_view german;
    Fit fit;
    int field;  // characters; for Cells the German text's length
};

// The table of every text and key, in the order of the enumeration.
const std::vector<TextInfo>& textTable();
const TextInfo& textInfo(Text id);

// The text with every `from` in it replaced by `to`.
std::string replacedAll(std::string text, std::string_view from, std::string_view to);

class Texts {
public:
    // The game's own texts.
    static const Texts& german();
    // The texts of a language by its code ("de", "en"); nullptr for one the
    // program does not have.
    static const Texts* forLanguage(std::string_view code);
    // Every language code: "de" first, then the catalogues'.
    static std::vector<std::string> languages();
    // The same in one text: "de, en" with ", " between them.
    static std::string languageList(std::string_view separator);

    // The translations of `catalogue`; an entry it lacks (or leaves empty)
    // stays German.
    Texts(std::string code, const PoCatalogue& catalogue);

    const std::string& code() const { return code_; }
    const std::string& operator[](Text id) const { return texts_[static_cast<std::size_t>(id)]; }

    // The text with each "{name}" replaced by its value.
    std::string filled(Text id, std::initializer_list<std::pair<std::string_view, std::string>> values) const;

    // A key pressed, or the one letter of an answer, is the key word of this
    // language or the German one.
    bool isKey(std::string_view typed, Text key) const;
    // A typed entry names the key word when its first characters are the key
    // word of this language or the German one ("bar5" names "bar").
    bool names(std::string_view typed, Text key) const;
    // The entry with a key word among `keys` replaced by the German key word,
    // otherwise cut to its first `keep` characters: what the game's rules
    // check and what the record keeps.
    std::string germanEntry(std::string_view typed, std::size_t keep, std::initializer_list<Text> keys) const;

private:
    std::string code_;
    std::vector<std::string> texts_;
};

}  // namespace vemo

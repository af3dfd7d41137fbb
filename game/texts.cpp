// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/cell_screen.h"

namespace vemo {

namespace {

// Every text and key of the game with its German form, in the order of Text.
// A Cells entry's field is its German length (filled in below).
constexpr TextInfo kTexts[] = {
    {Text::ComputerName, "Vemo", Fit::Cells, 0},
    {Text::PipDifference, "D:", Fit::Cells, 0},
    {Text::CubeLabel, "Dopp.:   ", Fit::Cells, 0},
    {Text::CubeValueLabel, "Dopp.: ", Fit::Cells, 0},
    {Text::OffAndScoreLabels, " Ab Pkt:", Fit::Cells, 0},
    {Text::BarLabel, "BAR", Fit::Cells, 0},
    {Text::DieLabel, "Würfelt:", Fit::Cells, 0},
    {Text::HumanName, "Spieler", Fit::Cells, 0},
    {Text::ComputerFrom, "von : ", Fit::Cells, 0},
    {Text::ComputerTo, "nach: ", Fit::Cells, 0},
    {Text::HumanFrom, "von :", Fit::Cells, 0},
    {Text::HumanTo, "nach:", Fit::Cells, 0},
    {Text::WrongEntry, "Falsche Eingabe !", Fit::Cells, 0},
    {Text::ComputerOffers, "Verdopp?", Fit::Cells, 0},
    {Text::HumanOffers, "Verdopp? ", Fit::Cells, 0},
    {Text::TypedDie1, "Würfel 1:", Fit::Cells, 0},
    {Text::TypedDie2, "Würfel 2:", Fit::Cells, 0},
    {Text::TypedHumanDie, "Würfel Spieler: ", Fit::Cells, 0},
    {Text::TypedComputerDie, "Würfel Vemo:    ", Fit::Cells, 0},
    {Text::Single, "Einfach   ", Fit::Cells, 0},
    {Text::Gammon, "Gammon    ", Fit::Cells, 0},
    {Text::Backgammon, "Backgammon", Fit::Cells, 0},
    {Text::SavePrompt, "Speichern   j/n ?", Fit::Cells, 0},
    {Text::NamePrompt, "Spieler ?", Fit::Cells, 0},
    {Text::NewGamePrompt, "Neues Spiel j/n ?", Fit::Cells, 0},
    // Both written on a row blanked first, from column 1.
    {Text::NoFreeRecordName, "Nicht gespeichert: VEMO.000-999 belegt", Fit::Notice, 40},
    {Text::RecordNotSaved, "Fehler: {file} nicht gespeichert", Fit::Notice, 40},
    // Row 24, column 1, below either of them.
    {Text::SaveRetryPrompt, "Nochmal versuchen j/n ?", Fit::Notice, 40},
    {Text::Farewell, "Bis zum nächsten Mal", Fit::Cells, 0},
    {Text::Goodbye, "Tschüüüüss .....", Fit::Cells, 0},
    {Text::TitleName, "V E M O", Fit::Cells, 0},
    {Text::TitleA, "Ein", Fit::Cells, 0},
    {Text::TitleProgram, "Backgammonprogramm", Fit::Cells, 0},
    {Text::TitleBy, "von", Fit::Cells, 0},
    {Text::TitleAnd, "und", Fit::Cells, 0},
    {Text::TitleInstructions, "Bedienungshinweise:", Fit::Cells, 0},
    {Text::TitleMove, "Ziehen: Bei von/nach: 1...24 eingeben", Fit::Cells, 0},
    {Text::TitlePass, "Passen:     Bei von : 0      eingeben", Fit::Cells, 0},
    {Text::TitleEnter, "Einsetzen:  Bei von : bar    eingeben", Fit::Cells, 0},
    {Text::TitleBearOff, "Abtragen:   Bei nach: ab     eingeben", Fit::Cells, 0},
    {Text::TitleOffer, "Verdopplung anbieten: v      eingeben", Fit::Cells, 0},
    {Text::TitleAccept, "Verdopplung annehmen: j      eingeben", Fit::Cells, 0},
    {Text::TitleRefuse, "Verdopplung ablehnen: n      eingeben", Fit::Cells, 0},
    {Text::TitleQuit, "Beenden:    Bei von : end    eingeben", Fit::Cells, 0},
    {Text::TitleTypedDice, "Manuell würfeln:         Weiter mit m", Fit::Cells, 0},
    {Text::TitleOtherKey, "Sonst:       Weiter mit anderer Taste", Fit::Cells, 0},
    // Shown by the terminal in place of the board while its window is smaller
    // than the screen; it wraps at the window's edge.
    {Text::TerminalTooSmall,
     "Das Terminal ist zu klein: mindestens {minCols} x {minRows} Zeichen, jetzt {cols} x {rows}. "
     "Bitte das Fenster größer ziehen oder maximieren, oder die Schrift kleiner stellen (oft Strg und "
     "Minus) - das Spiel wartet.",
     Fit::Notice, 0},
    // The page's message for an address it cannot start from; {problem} is
    // one of the four after it, {name} and {value} the parameter as given.
    {Text::AddressRefused, "Mit dieser Adresse startet das Spiel nicht: {problem}", Fit::Notice, 0},
    {Text::AddressSeedNotANumber, "{name}={value}: der Startwert ist eine ganze Zahl ab 0, zum Beispiel ?seed=7",
     Fit::Notice, 0},
    {Text::AddressSeedTooLarge, "{name}={value}: der Startwert ist zu groß (0 bis {max})", Fit::Notice, 0},
    {Text::AddressUnknownLanguage,
     "{name}={value}: diese Sprache gibt es nicht (bekannt: {languages}), zum Beispiel ?lang=en", Fit::Notice, 0},
    {Text::AddressFlagValue, "{name}={value}: ?{name} oder ?{name}=1 schaltet ein, ?{name}=0 aus", Fit::Notice, 0},
    // The start-up screen of an interrupted game: its rows, from column 1.
    {Text::JournalAskGame, "Unterbrochenes Spiel", Fit::Notice, 40},
    {Text::JournalAskScore, "(Vemo {vemo} : Spieler {human})", Fit::Notice, 40},
    {Text::JournalAskPrompt, "fortsetzen j/n ?", Fit::Notice, 40},
    {Text::JournalCannotGoOn, "Das Spiel kann nicht weitergehen:", Fit::Notice, 40},
    {Text::JournalForeign, "kein Spiel dieser Vemo-Version", Fit::Notice, 40},
    {Text::JournalDamaged, "Zeile {line} ist beschädigt", Fit::Notice, 40},
    {Text::JournalDiffers, "Eintrag {entry} geht anders aus", Fit::Notice, 40},
    {Text::JournalKeptAs, "Aufbewahrt als", Fit::Notice, 40},
    {Text::JournalAnyKey, "Weiter mit beliebiger Taste", Fit::Notice, 40},
    // The help line of a second Vemo while the first one plays.
    {Text::JournalBusy, "Vemo läuft schon: dieses Spiel wird nicht für später aufgehoben", Fit::Notice, 80},
    {Text::JournalNotAJournal, "kein aufgehobenes Vemo-Spiel", Fit::Notice, 40},
    // The help line when no journal can be kept (no lock to be had), and when
    // it can no longer be written; {why} is the reason (JournalNoRoom, or the
    // system's words).
    {Text::JournalNoLock, "Kein Aufheben möglich: dieses Spiel geht bei einem Abbruch verloren", Fit::Notice, 80},
    {Text::JournalNotWritten, "Das Spiel wird nicht mehr für später aufgehoben: {why}", Fit::Notice, 80},
    {Text::JournalNoRoom, "kein Platz mehr", Fit::Notice, 30},
    // The help line of a game continued after an update of Vemo that plays
    // otherwise: it goes on from the last wait the new version agrees with.
    {Text::JournalUpdated, "Vemo wurde erneuert: der Zug geht ab hier neu weiter", Fit::Notice, 80},
    // The help line below the screen: whole phrases, and the reasons of a
    // refused entry that go into {reason}. The line holds at most 80
    // characters; the German and English key letters are named in them.
    {Text::HelpVemoTurn, "Vemo {dice}: {moves}.", Fit::Notice, 80},
    {Text::HelpVemoTurnThenStuck, "Vemo {dice}: {moves}, dann kein Zug mehr.", Fit::Notice, 80},
    {Text::HelpVemoCannotMove, "Vemo {dice}: kein Zug möglich.", Fit::Notice, 80},
    {Text::HelpVemoClosedOut, "Vemo kommt nicht herein (19-24 besetzt).", Fit::Notice, 80},
    {Text::HelpHumanClosedOut, "Spieler kommt nicht herein (1-6 besetzt).", Fit::Notice, 80},
    {Text::HelpHumanWon, "Spieler gewinnt {points}.", Fit::Notice, 80},
    {Text::HelpVemoWon, "Vemo gewinnt {points}.", Fit::Notice, 80},
    {Text::HelpAbandoned, "Spiel abgebrochen.", Fit::Notice, 80},
    {Text::HelpOnePoint, "1 Punkt", Fit::Notice, 80},
    {Text::HelpPoints, "{n} Punkte", Fit::Notice, 80},
    {Text::HelpTwoDice, "{d1} und {d2}", Fit::Notice, 80},
    {Text::HelpTitleKey, "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen", Fit::Notice, 80},
    {Text::HelpNewGameKey, "Neues Spiel. Taste: Eröffnungswurf", Fit::Notice, 80},
    {Text::HelpOpeningHumanStarts, "Eröffnung: Spieler {human}, Vemo {vemo}, Spieler beginnt. Taste: weiter",
     Fit::Notice, 80},
    {Text::HelpOpeningVemoStarts, "Eröffnung: Spieler {human}, Vemo {vemo}, Vemo beginnt. Taste: weiter", Fit::Notice,
     80},
    {Text::HelpRollOrDouble, "Taste: würfeln, v: verdoppeln auf {cube}", Fit::Notice, 80},
    {Text::HelpRollNoDouble, "Taste: würfeln (kein v: Doppler bei Vemo)", Fit::Notice, 80},
    {Text::HelpClosedOutOrDouble, "Bar, 1-6 besetzt: Taste, dann zieht Vemo. v: verdoppeln auf {cube}", Fit::Notice,
     80},
    {Text::HelpClosedOutNoDouble, "Bar, 1-6 besetzt: kein Wurf. Taste: Vemo zieht", Fit::Notice, 80},
    {Text::HelpFromPoint, "von: 1-24 + Enter, zu ziehen {dice}", Fit::Notice, 80},
    {Text::HelpFromBar, "von: bar + Enter (erst einsetzen), zu ziehen {dice}", Fit::Notice, 80},
    {Text::HelpMustPass, "Kein Zug möglich: bei von 0 + Enter", Fit::Notice, 80},
    {Text::HelpToTargets, "nach: {targets} + Enter", Fit::Notice, 80},
    {Text::HelpToTargetsOrBack, "nach: {targets} + Enter ({from} = zurück)", Fit::Notice, 80},
    {Text::HelpToAny, "nach: Punkt 1-24 oder ab + Enter", Fit::Notice, 80},
    {Text::HelpTargetOr, " oder ", Fit::Notice, 80},
    {Text::HelpTypedOpeningDie, "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden", Fit::Notice, 80},
    {Text::HelpTypedHumanDie, "Wurf von Spieler von Hand: Würfel 1-6 + Enter", Fit::Notice, 80},
    {Text::HelpTypedVemoDie, "Wurf von Vemo von Hand: Würfel 1-6 + Enter", Fit::Notice, 80},
    {Text::HelpContinue, "Taste: weiter", Fit::Notice, 80},
    {Text::HelpCubeOffer, "Vemo verdoppelt auf {cube}: n + Enter gibt auf ({points} für Vemo), sonst Enter",
     Fit::Notice, 80},
    {Text::HelpVemoTakes, "Vemo nimmt an, Doppler bei Vemo auf {cube}. Taste: weiter", Fit::Notice, 80},
    {Text::HelpVemoDrops, "Vemo gibt auf. Taste: weiter", Fit::Notice, 80},
    {Text::HelpWrong, "Falsch: {reason}. Taste: weiter", Fit::Notice, 80},
    {Text::HelpWrongWithoutReason, "Falsche Eingabe. Taste: weiter", Fit::Notice, 80},
    {Text::HelpBoreOff, "Alle 15 Steine sind ab. Taste: weiter", Fit::Notice, 80},
    {Text::HelpWinResult, "{winner} gewinnt {kind}: {points}. Taste: weiter", Fit::Notice, 80},
    {Text::HelpWinByRefusal, "{winner} gewinnt, {loser} gab auf: {points}. Taste: weiter", Fit::Notice, 80},
    {Text::HelpSingle, "einfach", Fit::Notice, 80},
    {Text::HelpSaveAnswer, "j + Enter: Spiel speichern (VEMO.nnn), sonst Enter", Fit::Notice, 80},
    {Text::HelpPlayerName, "Dateiname (bis 9 Zeichen) + Enter, leer: Spieler", Fit::Notice, 80},
    {Text::HelpSaveRetry, "{why}. j + Enter: nochmal (erst Platz schaffen), sonst Enter", Fit::Notice, 80},
    // the same when the folder may not be written, and for any other cause
    {Text::HelpSaveRetryNoRight, "{why}. j + Enter: nochmal (erst Schreibrecht geben), sonst Enter", Fit::Notice, 80},
    {Text::HelpSaveRetryAgain, "{why}. j + Enter: nochmal, sonst Enter", Fit::Notice, 80},
    {Text::HelpNewGameAnswer, "j + Enter: neues Spiel, sonst Enter: Ende", Fit::Notice, 80},
    {Text::HelpContinueAnswer, "j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen", Fit::Notice, 80},
    {Text::HelpFarewellKey, "Taste: Programm beenden", Fit::Notice, 80},
    // Vemo's advice for the human's roll ("?" at "von :") and the tutor's
    // verdict after the human's turn; {moves} in the board's numbering,
    // {rules} the rules or stages of Vemo's choice that decided it.
    {Text::HelpHint, "Vemo würde ziehen: {moves}.", Fit::Notice, 80},
    {Text::HelpHintDecided, "Vemo würde ziehen: {moves} ({rules}).", Fit::Notice, 80},
    {Text::HelpHintBook, "Vemo würde ziehen: {moves} (Eröffnungsbuch).", Fit::Notice, 80},
    {Text::HelpHintNoMove, "Vemo: kein Zug möglich.", Fit::Notice, 80},
    {Text::HelpTutorSame, "Vemo hätte genauso gezogen.", Fit::Notice, 80},
    {Text::HelpTutorOther, "Vemo hätte {moves} gezogen.", Fit::Notice, 80},
    // the advice and the tutor in words: {words} what a turn does (the Words
    // texts below), {better} the next best way with its words, or nothing
    {Text::HelpHintWords, "Vemo würde {moves} ziehen: {words}{better}.", Fit::Notice, 0},
    {Text::HelpHintWordsBook, "Vemo würde {moves} ziehen (Eröffnungsbuch): {words}.", Fit::Notice, 0},
    {Text::HelpHintBetter, " (besser als {moves}: {words})", Fit::Notice, 0},
    {Text::HelpHintBetterPlain, " (besser als {moves})", Fit::Notice, 0},
    {Text::HelpHintWorse, "{moves} wäre schlechter: {words}.", Fit::Notice, 0},
    {Text::HelpHintWorsePlain, "{moves} wäre schlechter.", Fit::Notice, 0},
    {Text::HelpHintEqual, "Ebenso gut: {moves}.", Fit::Notice, 0},
    {Text::HelpTutorWhy, "{moves} {words}.", Fit::Notice, 0},
    {Text::HelpTutorWhyYours, "{moves} {words}; dein Zug {yours} {yourwords}.", Fit::Notice, 0},
    // the key bar's button for a wait that takes any key
    {Text::HelpKeyContinue, "weiter", Fit::Notice, 12},
    // the key bar's button that takes the turn's partial moves back ("<")
    {Text::HelpKeyTakeBack, "↶ zurück", Fit::Notice, 12},
    // asked by the page before its button "end" gives the game up
    {Text::HelpAskAbandon, "Spiel aufgeben? j/n", Fit::Notice, 40},
    {Text::HelpTakenBack, "Zurückgenommen.", Fit::Notice, 80},
    // a tap or click that entered nothing (told before what the keys do now,
    // where it fits); {points} the points to tap
    {Text::HelpTapFromPoints, "Dort ist kein Stein zu ziehen. Tippen: {points}", Fit::Notice, 80},
    {Text::HelpTapNothing, "Dort ist nichts einzugeben.", Fit::Notice, 80},
    // the from and to fields where a tap on the board enters the point
    {Text::HelpFromPointTap, "von: Punkt tippen oder 1-24 + Enter, zu ziehen {dice}", Fit::Notice, 80},
    {Text::HelpFromBarTap, "von: Bar tippen oder bar + Enter (erst einsetzen), zu ziehen {dice}", Fit::Notice, 80},
    {Text::HelpMustPassTap, "Kein Zug möglich: 0 tippen oder bei von 0 + Enter", Fit::Notice, 80},
    {Text::HelpToTargetsTap, "nach: {targets} tippen oder + Enter", Fit::Notice, 80},
    {Text::HelpToTargetsOrBackTap, "nach: {targets} tippen oder + Enter ({from} = zurück)", Fit::Notice, 80},
    {Text::HelpToAnyTap, "nach: Punkt tippen oder 1-24, ab + Enter", Fit::Notice, 80},
    {Text::WhyNotAPointTo, "bei nach nur 1-24 oder ab", Fit::Notice, 80},
    {Text::WhyNotAPointFrom, "bei von nur 1-24, bar, 0 oder end", Fit::Notice, 80},
    {Text::WhyNoChecker, "dort steht kein eigener Stein", Fit::Notice, 80},
    {Text::WhyNothingOnBar, "kein Stein auf der Bar", Fit::Notice, 80},
    {Text::WhyBarFirst, "erst den Stein auf der Bar einsetzen (bar)", Fit::Notice, 80},
    {Text::WhyPointBlocked, "der Punkt ist besetzt (2 Steine von Vemo)", Fit::Notice, 80},
    {Text::WhyEntryBlocked, "beide Einstiegspunkte besetzt, 0 eingeben", Fit::Notice, 80},
    {Text::WhyTargetsBlocked, "von dort ist jedes Ziel besetzt", Fit::Notice, 80},
    {Text::WhyWrongWay, "Spieler zieht von 1 nach 24", Fit::Notice, 80},
    {Text::WhyNoDieFits, "kein Würfel passt", Fit::Notice, 80},
    {Text::WhyOnlyBearOff, "von 24 nur noch ab", Fit::Notice, 80},
    {Text::WhyNotInHome, "abtragen nur von 19-24", Fit::Notice, 80},
    {Text::WhyCheckersOutside, "abtragen erst, wenn alle Steine auf 19-24 stehen", Fit::Notice, 80},
    {Text::WhyCheckerBehind, "erst die hinteren Steine ziehen", Fit::Notice, 80},
    {Text::WhyMovePossible, "passen geht nicht, ein Zug ist möglich", Fit::Notice, 80},
    {Text::WhyNotADie, "ein Würfel zeigt 1 bis 6", Fit::Notice, 80},
    {Text::WhySameOpeningDie, "die beiden Würfel müssen verschieden sein", Fit::Notice, 80},
    // what a turn does, for the advice, the tutor and the explanations: the
    // points by the mover's count ({n}: 1..24, {point} the board's number),
    // number words for 2..15 between the bars
    {Text::WordsPointName, "{n}er-Punkt", Fit::Notice, 0},
    {Text::WordsBarPoint, "Bar-Punkt", Fit::Notice, 0},
    {Text::WordsMidpoint, "Mittelpunkt", Fit::Notice, 0},
    {Text::WordsOnBoard, "{name} ({point})", Fit::Notice, 0},
    {Text::WordsThe, "den {name}", Fit::Notice, 0},
    {Text::WordsOnThe, "dem {name}", Fit::Notice, 0},
    {Text::WordsAnd, " und ", Fit::Notice, 0},
    {Text::WordsNumbers, "zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn",
     Fit::Notice, 0},
    {Text::WordsMakes, "macht {points}", Fit::Notice, 0},
    {Text::WordsAnchors, "ankert auf {points}", Fit::Notice, 0},
    {Text::WordsGivesUp, "gibt {points} auf", Fit::Notice, 0},
    {Text::WordsSplits, "teilt die hinteren Steine", Fit::Notice, 0},
    {Text::WordsHitsOne, "schlägt einen Stein", Fit::Notice, 0},
    {Text::WordsHits, "schlägt {n} Steine", Fit::Notice, 0},
    {Text::WordsEscapesOne, "bringt einen hinteren Stein heraus", Fit::Notice, 0},
    {Text::WordsEscapes, "bringt {n} hintere Steine heraus", Fit::Notice, 0},
    {Text::WordsPrime, "baut eine Blockade aus {n} Punkten", Fit::Notice, 0},
    {Text::WordsOffOne, "trägt einen Stein ab", Fit::Notice, 0},
    {Text::WordsOff, "trägt {n} Steine ab", Fit::Notice, 0},
    {Text::WordsHomeOne, "bringt einen Stein ins Heimfeld", Fit::Notice, 0},
    {Text::WordsHome, "bringt {n} Steine ins Heimfeld", Fit::Notice, 0},
    {Text::WordsNoBlot, "lässt keinen Einzelstein", Fit::Notice, 0},
    {Text::WordsBlotOne, "lässt einen Einzelstein", Fit::Notice, 0},
    {Text::WordsBlots, "lässt {n} Einzelsteine", Fit::Notice, 0},
    {Text::WordsNoShot, "kein Wurf trifft", Fit::Notice, 0},
    {Text::WordsShotOne, "1 Wurf trifft", Fit::Notice, 0},
    {Text::WordsShots, "{n} Würfe treffen", Fit::Notice, 0},
    {Text::WordsBlotsShots, "{blots}, {shots}", Fit::Notice, 0},
    {Text::WordsBreaksContact, "löst den Kontakt bei {own} zu {other} Augen", Fit::Notice, 0},
    {Text::WordsRace, "steht im Rennen {own} zu {other} Augen", Fit::Notice, 0},
    // Said to a screen reader as the game goes on, and the position read out
    // on request; {side} is "Spieler" or "Vemo".
    {Text::SayRolled, "{side} würfelt {d1} und {d2}.", Fit::Notice, 0},
    {Text::SayMove, "{side} zieht von {from} nach {to}.", Fit::Notice, 0},
    {Text::SayMoveHit, "{side} zieht von {from} nach {to} und schlägt.", Fit::Notice, 0},
    {Text::SayEnter, "{side} setzt auf {to} ein.", Fit::Notice, 0},
    {Text::SayEnterHit, "{side} setzt auf {to} ein und schlägt.", Fit::Notice, 0},
    {Text::SayBearOff, "{side} trägt von {from} ab.", Fit::Notice, 0},
    {Text::SayDoubles, "{side} verdoppelt auf {cube}.", Fit::Notice, 0},
    {Text::SayTakes, "{side} nimmt an.", Fit::Notice, 0},
    {Text::SayDrops, "{side} gibt auf.", Fit::Notice, 0},
    {Text::SayNoMoreMove, "{side} kann nicht weiter ziehen.", Fit::Notice, 0},
    {Text::SayOneChecker, "1 Stein", Fit::Notice, 0},
    {Text::SayCheckers, "{n} Steine", Fit::Notice, 0},
    {Text::SayPoint, "Punkt {point}: {checkers} {side}", Fit::Notice, 0},
    {Text::SayBar, "auf der Bar: {checkers} {side}", Fit::Notice, 0},
    {Text::SayOff, "abgetragen: {checkers} {side}", Fit::Notice, 0},
    {Text::SayPips, "Augen: Spieler {human}, Vemo {vemo}", Fit::Notice, 0},
    {Text::SayCubeCentred, "Doppler {cube} in der Mitte", Fit::Notice, 0},
    {Text::SayCubeOwned, "Doppler {cube} bei {side}", Fit::Notice, 0},
    {Text::SayScore, "Stand: Spieler {human}, Vemo {vemo}", Fit::Notice, 0},
    // "von :" with the points a checker can move from; a single point, the
    // bar or the checkers borne off as the player asks about them.
    {Text::SayFromPoints, "von: {points} + Enter, zu ziehen {dice}", Fit::Notice, 0},
    {Text::SayPointEmpty, "Punkt {point}: leer", Fit::Notice, 0},
    {Text::SayBarEmpty, "auf der Bar: kein Stein", Fit::Notice, 0},
    {Text::SayOffNone, "abgetragen: kein Stein", Fit::Notice, 0},
    // The first line of the game in plain lines (--plain).
    {Text::SayPlainStart,
     "Vemo in Zeilen. Jede Eingabe endet mit Enter, eine leere Zeile ist eine Taste. "
     "{position}: die Stellung, eine Punktnummer mit ? (6?): der Punkt, {bar}? und {off}?: Bar und abgetragene "
     "Steine.",
     Fit::Notice, 0},
    // The browser page around the screen: its controls and regions.
    {Text::PageScreen, "Spielbrett, 40 × 25 Zeichen. F2 liest die Stellung vor, F3 die Punkte einzeln.", Fit::Notice,
     0},
    {Text::PageKeys, "Tastatur für das Spiel", Fit::Notice, 0},
    {Text::PageAnnouncements, "Ansagen", Fit::Notice, 0},
    {Text::PageReadPosition, "Stellung vorlesen (F2)", Fit::Notice, 0},
    {Text::PageMute, "Ton aus", Fit::Notice, 0},
    {Text::PageHelpLine, "Hilfezeile", Fit::Notice, 0},
    {Text::PageGlyphs, "Vemos Steine als X", Fit::Notice, 0},
    {Text::PageGlyphsNext, "gilt ab dem nächsten Laden der Seite", Fit::Notice, 0},
    {Text::PageLanguage, "Sprache", Fit::Notice, 0},
    {Text::PageManual, "Anleitung", Fit::Notice, 0},
    {Text::PageRecords, "Gespeicherte Spiele:", Fit::Notice, 0},
    {Text::PageDelete, "{name} löschen", Fit::Notice, 0},
    {Text::PageSettings, "Einstellungen", Fit::Notice, 0},
    {Text::PageHint, "Tipp", Fit::Notice, 0},
    {Text::PageTutor, "Tutor", Fit::Notice, 0},
    {Text::PageKeyBar, "Tastenleiste", Fit::Notice, 0},
    {Text::PagePoints, "Punkte einzeln: Pfeiltasten, Esc zurück zum Spiel", Fit::Notice, 0},
    {Text::PageAutoPlay, "Vemo zieht ohne Tippen weiter", Fit::Notice, 0},
    {Text::PageKeyboard, "Tastatur", Fit::Notice, 0},
    {Text::PageNewGame, "Neues Spiel", Fit::Notice, 0},
    // Answers: one letter, also shown as the computer's answer to a double.
    {Text::KeyYes, "j", Fit::Key, 1},
    {Text::KeyNo, "n", Fit::Key, 1},
    // Single keys: the double at the human's turn start, typed dice on the title screen.
    {Text::KeyDouble, "v", Fit::Key, 1},
    {Text::KeyTypedDice, "m", Fit::Key, 1},
    // Typed in a from or to field (3 cells) and shown in the computer's move.
    {Text::KeyBar, "bar", Fit::Key, 3},
    {Text::KeyBearOff, "ab", Fit::Key, 3},
    {Text::KeyEnd, "end", Fit::Key, 3},
    // In plain lines (--plain): the position read out.
    {Text::KeyPosition, "s", Fit::Key, 1},
};

// Copies the constant table so that the widths can be filled in, and checks on the way that each
// row stands at the index of its id.
std::vector<TextInfo> buildTable() {
    std::vector<TextInfo> table(std::begin(kTexts), std::end(kTexts));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // textInfo and the texts of each language are found by position, so a row out of place
        // would show the wrong text; a swapped pair of rows stops the program here instead.
        if (static_cast<std::size_t>(table[i].id) != i) throw std::logic_error("the text table is out of order");
        // Counted in characters, not bytes: "Würfelt:" fills 8 cells although its UTF-8 form has 9
        // bytes. Trailing blanks count too, so "Dopp.:   " is 9 wide. Notice and Key rows keep the
        // number written in the table.
        if (table[i].fit == Fit::Cells) table[i].field = static_cast<int>(charCount(table[i].german));
    }
    return table;
}

// Pads with blanks up to the given number of cells, so that a short translation covers the same
// cells as the German text: "Cube:" in a field of 9 gets 4 blanks. A text that is as long or
// longer comes back unchanged, since nothing is cut here.
std::string filledUp(std::string text, std::size_t cells) {
    const std::size_t n = charCount(text);
    if (n < cells) text.append(cells - n, ' ');
    return text;
}

}  // namespace

const std::vector<TextInfo>& textTable() {
    // Built once, at the first call; the exception of a table out of order therefore comes up at
    // first use and not at program start.
    static const std::vector<TextInfo> table = buildTable();
    return table;
}

// The id is the index, which holds because buildTable has checked the order; there is no range
// check here.
const TextInfo& textInfo(Text id) { return textTable()[static_cast<std::size_t>(id)]; }

Texts::Texts(std::string code, const PoCatalogue& catalogue) : code_(std::move(code)) {
    std::map<std::string_view, std::string_view> translations;
    for (const PoEntry& e : catalogue.entries) translations.emplace(e.msgid, e.msgstr);
    for (const TextInfo& info : textTable()) {
        auto found = translations.find(info.german);
        std::string text(found == translations.end() || found->second.empty() ? info.german : found->second);
        texts_.push_back(info.fit == Fit::Cells ? filledUp(std::move(text), static_cast<std::size_t>(info.field))
                                                : text);
    }
}

const Texts& Texts::german() {
    // With an empty catalogue each lookup misses, so every text is the German one.
    static const Texts texts("de", PoCatalogue{});
    return texts;
}

namespace {

const std::vector<std::unique_ptr<Texts>>& catalogueTexts() {
    static const std::vector<std::unique_ptr<Texts>> all = [] {
        std::vector<std::unique_ptr<Texts>> list;
        for (const EmbeddedCatalogue& c : embeddedCatalogues()) {
            PoCatalogue parsed = parsePo(c.text);
            if (!parsed.error.empty())
                throw std::logic_error("lang/" + std::string(c.language) + ".po line " +
                                       std::to_string(parsed.errorLine) + ": " + parsed.error);
            list.push_back(std::make_unique<Texts>(std::string(c.language), parsed));
        }
        return list;
    }();
    return all;
}

}  // namespace

// Null for a language without a catalogue. The code has to match exactly, so "EN" does not find
// "en". The result belongs to this module and is not to be deleted.
const Texts* Texts::forLanguage(std::string_view code) {
    // German is answered before the catalogues are touched, so it needs none of them and works
    // even when one cannot be parsed.
    if (code == "de") return &german();
    for (const auto& texts : catalogueTexts())
        if (texts->code() == code) return texts.get();
    return nullptr;
}

// German first, then the catalogues in their build order. Only the codes are read, so nothing is
// parsed and nothing throws over a malformed catalogue.
std::vector<std::string> Texts::languages() {
    std::vector<std::string> codes{"de"};
    for (const EmbeddedCatalogue& c : embeddedCatalogues()) codes.emplace_back(c.language);
    return codes;
}

std::string Texts::languageList(std::string_view separator) {
    std::string list;
    // The separator goes before each code except the first: "de" and "en" with ", " give "de, en".
    for (const std::string& code : languages()) list += (list.empty() ? "" : std::string(separator)) + code;
    return list;
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Texts::filled(Text id, std::initializer_list<std::pair<std::string_view, std::string>> values) const {
    std::string text = (*this)[id];
    for (const auto& [name, value] : values)
        text = replacedAll(std::move(text), "{" + std::string(name) + "}", value);
    return text;
}

// For single-key answers: the whole input has to equal the key, in the session's language or in
// German, so "j" remains a yes in every language. Upper and lower case differ.
bool Texts::isKey(std::string_view typed, Text key) const {
    return typed == (*this)[key] || typed == textInfo(key).german;
}

// For words typed in a field: only the beginning has to match, so "bart" still names "bar" but
// "ba" does not. The length compared is that of each language's own word, since the two may
// differ.
bool Texts::names(std::string_view typed, Text key) const {
    const std::string& local = (*this)[key];
    const std::string_view german = textInfo(key).german;
    return firstChars(typed, charCount(local)) == local || firstChars(typed, charCount(german)) == german;
}

// Gives the German key word for the first of the keys that the input names, so that callers
// compare with "bar", "end" or "ab" whatever the language. The order of keys decides when an input
// could name two of them.
std::string Texts::germanEntry(std::string_view typed, std::size_t keep, std::initializer_list<Text> keys) const {
    for (Text key : keys)
        if (names(typed, key)) return std::string(textInfo(key).german);
    // Not a key word, so probably a point number: cut by characters, "1234" with keep 3 becomes
    // "123". Whether it is valid is left to the caller.
    return firstChars(typed, keep);
}

}  // namespace vemo

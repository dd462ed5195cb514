// English texts; the table every other language follows id for id.
#include "game/lang.h"

namespace {

// Holds the English texts as a table of string pointers indexed by text id, together with two long
// texts that other language tables share. qx_langen_init fills the table, and qx_langen_string
// passes it to qx_lang_lookup with the requested id and the English marker. Before the init call
// the entries are null, since the table has static storage. A new text needs the same id in each
// language's init function, because the id is the one link between a text and its translations.
const char *QX_LANGEN_DATA[QX_LANG_TEXT_NUMBER];

// Each "\n\n" ends a block with an empty line, while a single "\n" separates a heading from its
// names and one name from the next.
const char CREDITS[] =
    "Idea:\nBrakka\n\n"
    "Code:\nBrakka\nIlse Marrow\n\n"
    "Music:\nTomas Veld\n\n"
    "Other contributors:\n"
    "Ada Quill (graphics)\n"
    "Jon Rask (game server)\n"
    "Claire Vaudois (French translation)\n"
    "Heike Brandt (German translation)\n"
    "Mads Lindholm (Danish translation)\n"
    "Piotr Zawada (Polish translation)\n"
    "and all the players who reported bugs\n\n"
    "More informations on " QX_LANG_HOME_PAGE;

// The licence is spelled with a "c" when the document is meant, but "License page" repeats the
// label in t[89] letter for letter. "Below" refers to the closing line with the home page.
const char RIGHTS[] =
    "Ondrel - a multiplayer war game\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "Ondrel is free software: you may redistribute it and modify it under the terms of the "
    "Ondrel Licence, shown on the License page.\n\n"
    "Ondrel comes WITHOUT ANY WARRANTY, not even the implied warranty of merchantability or "
    "fitness for a particular purpose. See the licence for details.\n\n"
    "A copy of the licence comes with Ondrel; it can also be obtained from the home page "
    "below.\n\n"
    "More informations on " QX_LANG_HOME_PAGE;

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel by Brakka\n\n"
    "v5.6.5 \n\n"
    "compiled on " __DATE__ " at " __TIME__ "\n\n"
    "More informations on " QX_LANG_HOME_PAGE;

// The Danish file defines a marker with the same text, so the marker alone does not tell these two
// modules apart.
const char *const MARKER = "??? en";

}  // namespace

// Also carried by the Polish table.
const char QX_LANGEN_LICENSE[] =
    "THE ONDREL LICENCE\n\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "1. Permission. Anyone who obtains a copy of Ondrel may use, copy, modify and redistribute "
    "it, in source or binary form, free of charge and for any purpose, under the conditions "
    "below.\n\n"
    "2. Notices. Every copy, modified or not, must carry the copyright notice above and this "
    "licence.\n\n"
    "3. Changes. A modified version must state that it was changed, and by whom, and must not "
    "be presented as the original program.\n\n"
    "4. Source. Whoever distributes Ondrel or a modified version in binary form must also offer "
    "its complete source code under this licence.\n\n"
    "5. No warranty. Ondrel is provided \"as is\", without warranty of any kind, express or "
    "implied, including the warranties of merchantability, fitness for a particular purpose "
    "and non-infringement.\n\n"
    "6. No liability. In no event shall the authors or the copyright holder be liable for any "
    "claim, damages or other liability arising from the use of Ondrel or from other dealings "
    "in it.";

// Also carried by the Danish and Polish tables.
const char QX_LANGEN_SUCCESSOR_NOTICE[] =
    "This version of Ondrel is obsolete. Please consider upgrading to Tessaline, the new game "
    "by Brakka, available at:\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "This version stays available and may be played freely, but only major security holes "
    "will be fixed, and no major changes are to be expected.";

// Stores pointers without allocating, so a second call just writes the same values again. The
// highest index is 186, and table slots beyond it, if QX_LANG_TEXT_NUMBER is larger than 187, stay
// null.
void qx_langen_init() {
  // A reference keeps the array type with its bound, so a compiler can still notice a constant
  // index that is out of range; a plain auto would turn the table into a bare pointer.
  auto &t = QX_LANGEN_DATA;
  t[0] = "English";
  t[1] = "Ondrel 5.6.5";
  t[2] = CREDITS;
  t[3] = RIGHTS;
  // This text and the successor notice lie outside the unnamed namespace so that other language
  // files can point at them. A const array is local to its file by default in C++, so both depend
  // on their extern declarations from game/lang.h being seen before the definitions.
  t[4] = QX_LANGEN_LICENSE;
  t[5] = VERSION;
  t[6] = "Play";
  t[7] = "Net game";
  t[8] = "Map";
  t[9] = "Teams";
  t[10] = "Options";
  t[11] = "About";
  t[12] = "Exit";
  t[13] = "Exit to DOS";
  t[14] = "Exit";
  t[15] = "Exit";
  t[16] = "Back to QX";
  t[17] = "Quit";
  t[18] = "Back";
  t[19] = "Play";
  t[20] = "Main";
  t[21] = "Get ready!";
  t[22] = "Start game";
  t[23] = "Server addr";
  t[24] = "Server port";
  t[25] = "Search for internet games";
  t[26] = "Password (*)";
  // The sample password is translated too: "hej" in Danish, "bonjour" in French.
  t[27] = "(*) WARNING! Choose a weak password, such as \"hello\": it is stored on the hard "
         "drive and sent to the server as plain text.";
  t[28] = "Automatic";
  t[29] = "Off";
  t[30] = "Human";
  t[31] = "Cpu";
  t[32] = "Graphics";
  t[33] = "Sound";
  t[34] = "Rules";
  t[35] = "Speeds";
  t[36] = "Controls";
  t[37] = "Language";
  t[38] = "Defaults";
  t[39] = "Game";
  t[40] = "Menu";
  // Here, and at ids 132 and 133, "On" comes before "Off"; the pairs from id 154 run the other way
  // round.
  t[41] = "On";
  t[42] = "Off";
  t[43] = "Fullscreen";
  t[44] = "Windowed";
  t[45] = "Advanced";
  t[46] = "Video mode";
  t[47] = "Brightness";
  t[48] = "Viewport size";
  t[49] = "Page flipping";
  t[50] = "Waves (F4)";
  t[51] = "Sound fx";
  t[52] = "Click";
  t[53] = "Game water";
  t[54] = "Menu water";
  t[55] = "Music";
  t[56] = "Time";
  t[57] = "Advanced";
  t[58] = "Army size";
  t[59] = "Cursor";
  t[60] = "Defaults";
  t[61] = "Min ";
  t[62] = "Attack";
  t[63] = "Defense";
  t[64] = "Base health";
  t[65] = "Winner help";
  t[66] = "CPU strength";
  t[67] = "CPU vs human";
  t[68] = "Always";
  t[69] = "Random";
  t[70] = "Never";
  t[71] = "Algorithm";
  t[72] = "Assembly";
  t[73] = "Portable C++";
  t[74] = "Allow net bots";
  t[75] = "Yes";
  t[76] = "No";
  // Differs from id 135 by a trailing space only, and ids 79 and 136 are paired in the same way.
  // The texts are not interchangeable where a value or another text follows directly.
  t[77] = "frames/s";
  t[78] = "No fps limit";
  t[79] = "rounds/s";
  t[80] = "No rps limit";
  t[81] = "Joystick";
  t[82] = "Off";
  t[83] = "2 joysticks";
  t[84] = "4 buttons";
  t[85] = "Standard";
  t[86] = "In-game mouse sensibility";
  t[87] = "Credits";
  t[88] = "Copyright";
  t[89] = "License";
  t[90] = "Version";
  t[91] = "Refresh";
  t[92] = "Join now";
  t[93] = "Port";
  t[94] = "Password";
  t[95] = "yes";
  t[96] = "no";
  t[97] = "Uptime";
  t[98] = "days";
  t[99] = "day";
  t[100] = "h";
  t[101] = "min";
  t[102] = "sec";
  t[103] = "Unreachable";
  t[104] = "Ping";
  t[105] = "ms";
  t[106] = "Ampli";
  t[107] = "Number";
  t[108] = "Speed";
  t[109] = "WX";
  t[110] = "HY";
  t[111] = "WY";
  t[112] = "HX";
  t[113] = "Start now";
  t[114] = "Waiting...";
  t[115] = "Waiting for ";
  t[116] = " team(s)";
  t[117] = "Send message";
  t[118] = "Connect";
  t[119] = "Ping";
  t[120] = "Check program";
  t[121] = "Check version";
  t[122] = "Password";
  t[123] = "Free teams?";
  t[124] = "Reserve teams";
  t[125] = "Send config";
  t[126] = "Send map";
  t[127] = "Waiting...";
  t[128] = "Who plays?";
  t[129] = "Receive config";
  t[130] = "Receive map";
  t[131] = "Use default texture";
  t[132] = "On";
  t[133] = "Off";
  t[134] = "Random map";
  t[135] = "frames/s ";
  t[136] = "rounds/s ";
  // Starts with a bare percent sign. Used as a printf format, "% c" would be read as a conversion,
  // so this text and id 138 must be passed as arguments or joined as plain strings.
  t[137] = "% calc ";
  t[138] = "% display ";
  t[139] = "Spread grad time ";
  t[140] = "Move army time ";
  t[141] = "Display time ";
  t[142] = "Flip time ";
  t[143] = "Other calc time ";
  t[144] = "Global time ";
  t[145] = "Standard display";
  // Ids 145 to 151 form a run: the digit in a gradient's name is its id minus 145, so "Gradient 3"
  // is id 148. Inserting a text inside the run would break this.
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Mesh size";
  t[153] = "Mesh structure";
  // Three pairs with "off" at the even id and "on" at the next one: 154 and 155, 156 and 157, 158
  // and 159.
  t[154] = "Pause off";
  t[155] = "Pause on";
  t[156] = "Wave effects off";
  t[157] = "Wave effects on";
  t[158] = "Video capture off";
  t[159] = "Video capture on";
  t[160] = "Winner";
  t[161] = "Back mem fail";
  t[162] = "Disp mem fail";
  t[163] = "Mesh mem fail";
  t[164] = "Area mem fail";
  t[165] = "Army mem fail";
  t[166] = "Not enough teams.\nYou must select at least 2 teams from the \"Teams\" menu.";
  t[167] = "Not enough memory to expand level.\n"
         "Choose a smaller level or look at the documentation and try command line options "
         "such as \"-mem n\".";
  t[168] = "Unable to start graphic mode";
  t[169] = "No network support for this platform.\nOnly Windows and UNIX have it.";
  t[170] = "Unable to connect to the server.\n"
         "Maybe it's not correctly set up, or you are behind a firewall which forbids the "
         "connection.";
  t[171] = "Unable to communicate with the server.\nIt doesn't seem to be a Ondrel server.";
  // The version number is typed out here, in t[1] and in VERSION, and again in the other language
  // files, so a new release has to change each of these places.
  t[172] = "Wrong client/server versions.\n"
         "Server and client must have the same version (this client's version is \"5.6.5\").";
  t[173] = "A network error has occured.\n"
         "This often happens when the connection with the server is too slow or simply lost.";
  t[174] = "Unable to send the map to the server.";
  t[175] = "Unable to receive the map from the server.";
  t[176] = "This server is full and doesn't accept new teams for now.";
  t[177] = "Incorrect password.";
  t[178] = "One of the config parameters is out of range. Either there's a bug in the game, or "
         "someone is cheating and/or trying to hack something.";
  t[179] = "Init failed.";
  t[180] = "Not enough memory for bitmaps.";
  t[181] = "Not enough memory.";
  t[182] = "Unable to load datafile. Are you sure Ondrel is correctly installed?";
  t[183] = "Unable to load custom data.";
  t[184] = "Unable to initialize graphics.";
  t[185] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[186] = "OK";
}

// Does no check of its own on id or on an unfilled table; both are left to qx_lang_lookup.
const char *qx_langen_string(int id) { return qx_lang_lookup(QX_LANGEN_DATA, id, MARKER); }

// Danish texts, id for id as the English table. The successor notice stays in English.
#include "game/lang.h"

namespace {

// Keeps the game's Danish texts in one table of string pointers and answers requests for them by
// id. The table has static storage, so its entries are null until qx_langdk_init has run, which
// must therefore come before the first qx_langdk_string call that is to find a Danish text. The
// init function stores pointers to string literals and to the long page texts, which last for the
// whole run, so nothing here is copied or freed. qx_langdk_string then hands the table, the id and
// a marker to qx_lang_lookup and returns its answer.
const char *QX_LANGDK_DATA[QX_LANG_TEXT_NUMBER];

// Adjacent literals join into one string at compile time, so QX_LANG_HOME_PAGE must itself be a
// string literal. Headings and roles are translated but the list of names is repeated in each
// language, so a new contributor has to be entered in every table by hand. Danish letters outside
// ASCII are spelled ae, oe and aa.
const char CREDITS[] =
    "Ide:\nBrakka\n\n"
    "Programmering:\nBrakka\nIlse Marrow\n\n"
    "Musik:\nTomas Veld\n\n"
    "Andre bidragydere:\n"
    "Ada Quill (grafik)\n"
    "Jon Rask (spilserver)\n"
    "Claire Vaudois (fransk oversaettelse)\n"
    "Heike Brandt (tysk oversaettelse)\n"
    "Mads Lindholm (dansk oversaettelse)\n"
    "Piotr Zawada (polsk oversaettelse)\n"
    "og alle de spillere, der har meldt fejl\n\n"
    "Mere information paa " QX_LANG_HOME_PAGE;

// "siden Licens" quotes the label in t[89], and "hjemmesiden nedenfor" means the closing line. A
// renamed label has to be changed here too, and the home page has to stay at the end.
const char RIGHTS[] =
    "Ondrel - et krigsspil for flere spillere\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "Ondrel er fri software: du maa videregive og aendre det paa de vilkaar, der staar i "
    "Ondrel-licensen paa siden Licens.\n\n"
    "Ondrel leveres UDEN NOGEN GARANTI, heller ikke den underforstaaede garanti for salgbarhed "
    "eller egnethed til et bestemt formaal. Se licensen for detaljer.\n\n"
    "En kopi af licensen foelger med Ondrel; den kan ogsaa hentes fra hjemmesiden nedenfor.\n\n"
    "Mere information paa " QX_LANG_HOME_PAGE;

const char LICENSE[] =
    "ONDREL-LICENSEN\n\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "1. Tilladelse. Enhver, der faar en kopi af Ondrel, maa bruge, kopiere, aendre og videregive "
    "det, som kildekode eller i binaer form, gratis og til ethvert formaal, paa de betingelser, "
    "der foelger nedenfor.\n\n"
    "2. Meddelelser. Enhver kopi, aendret eller ej, skal indeholde copyright-meddelelsen ovenfor "
    "og denne licens.\n\n"
    "3. Aendringer. En aendret udgave skal oplyse, at den er aendret, og af hvem, og maa ikke "
    "udgives for at vaere det oprindelige program.\n\n"
    "4. Kildekode. Den, der videregiver Ondrel eller en aendret udgave i binaer form, skal ogsaa "
    "tilbyde den fulde kildekode under denne licens.\n\n"
    "5. Ingen garanti. Ondrel leveres \"som det er\", uden nogen form for garanti, hverken "
    "udtrykkelig eller underforstaaet, herunder garanti for salgbarhed, egnethed til et bestemt "
    "formaal og for, at det ikke kraenker andres rettigheder.\n\n"
    "6. Intet ansvar. Forfatterne eller indehaveren af ophavsretten er under ingen "
    "omstaendigheder ansvarlige for krav, skader eller andet ansvar, der opstaar ved brug af "
    "Ondrel eller ved anden omgang med det.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel af Brakka\n\n"
    "v5.6.5 \n\n"
    "kompileret den " __DATE__ " kl. " __TIME__ "\n\n"
    "Mere information paa " QX_LANG_HOME_PAGE;

// The Danish module answers with the English marker.
const char *const MARKER = "??? en";

}  // namespace

// Fills ids 0 to 186, so QX_LANG_TEXT_NUMBER must be at least 187. An index typed twice would
// still compile: the later text would win, and the id left out would stay null.
void qx_langdk_init() {
  auto &t = QX_LANGDK_DATA;
  t[0] = "Dansk";
  t[1] = "Ondrel 5.6.5";
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = LICENSE;
  // __DATE__ expands to a form with an English month abbreviation, so the date inside this Danish
  // text is not translated.
  t[5] = VERSION;
  t[6] = "Spil";
  t[7] = "Netspil";
  t[8] = "Kort";
  t[9] = "Hold";
  t[10] = "Opsaetning";
  t[11] = "Om";
  // Ids 12, 14, 15 and 17 have the same Danish word but must stay separate entries, because other
  // tables tell them apart: English has "Exit" for the first three and "Quit" for id 17.
  t[12] = "Afslut";
  t[13] = "Afslut til DOS";
  t[14] = "Afslut";
  t[15] = "Afslut";
  t[16] = "Tilbage til QX";
  t[17] = "Afslut";
  t[18] = "Tilbage";
  t[19] = "Spil";
  t[20] = "Menu";
  t[21] = "Goer dig klar!";
  t[22] = "Start spil";
  t[23] = "Serveradresse";
  t[24] = "Serverport";
  t[25] = "Soeg efter internetspil";
  // The (*) ties this label to the footnote in id 27, which opens with the same sign.
  t[26] = "Adgangskode (*)";
  t[27] = "(*) ADVARSEL! Vaelg en svag adgangskode som \"hej\": den gemmes paa harddisken og "
          "sendes til serveren som klartekst.";
  t[28] = "Automatisk";
  t[29] = "Fra";
  t[30] = "Menneske";
  t[31] = "CPU";
  t[32] = "Grafik";
  t[33] = "Lyd";
  t[34] = "Regler";
  t[35] = "Hastighed";
  t[36] = "Styring";
  t[37] = "Sprog";
  t[38] = "Standard";
  t[39] = "Spil";
  t[40] = "Menu";
  t[41] = "Til";
  t[42] = "Fra";
  t[43] = "Fuld skaerm";
  t[44] = "Vindue";
  t[45] = "Avanceret";
  t[46] = "Videotilstand";
  t[47] = "Lysstyrke";
  t[48] = "Synsfelt";
  t[49] = "Sideskift";
  t[50] = "Boelger (F4)";
  t[51] = "Lydeffekter";
  t[52] = "Klik";
  t[53] = "Vand i spil";
  t[54] = "Vand i menu";
  t[55] = "Musik";
  t[56] = "Tid";
  t[57] = "Avanceret";
  t[58] = "Haerstoerrelse";
  t[59] = "Markoer";
  t[60] = "Standard";
  t[61] = "Min ";
  t[62] = "Angreb";
  t[63] = "Forsvar";
  t[64] = "Grundhelbred";
  t[65] = "Vinderhjaelp";
  t[66] = "CPU-styrke";
  t[67] = "CPU mod menneske";
  t[68] = "Altid";
  t[69] = "Tilfaeldig";
  t[70] = "Aldrig";
  t[71] = "Algoritme";
  t[72] = "Assembler";
  t[73] = "Portabel C++";
  t[74] = "Tillad netbotter";
  t[75] = "Ja";
  t[76] = "Nej";
  t[77] = "billeder/s";
  t[78] = "Ingen billedgraense";
  t[79] = "runder/s";
  t[80] = "Ingen rundegraense";
  t[81] = "Joystick";
  t[82] = "Fra";
  t[83] = "2 joysticks";
  t[84] = "4 knapper";
  t[85] = "Standard";
  t[86] = "Musefoelsomhed i spillet";
  t[87] = "Medvirkende";
  t[88] = "Ophavsret";
  t[89] = "Licens";
  t[90] = "Version";
  t[91] = "Opdater";
  t[92] = "Deltag nu";
  t[93] = "Port";
  t[94] = "Adgangskode";
  t[95] = "ja";
  t[96] = "nej";
  t[97] = "Oppetid";
  // Plural comes first: id 98 is "dage" and id 99 is "dag". Swapping them would compile without a
  // word.
  t[98] = "dage";
  t[99] = "dag";
  t[100] = "t";
  t[101] = "min";
  t[102] = "sek";
  t[103] = "Utilgaengelig";
  t[104] = "Ping";
  t[105] = "ms";
  t[106] = "Ampli";
  t[107] = "Antal";
  t[108] = "Fart";
  t[109] = "WX";
  t[110] = "HY";
  t[111] = "WY";
  t[112] = "HX";
  t[113] = "Start nu";
  t[114] = "Venter...";
  // The space at the end here and the one at the start of id 116 belong to the texts: with a 2
  // between them they read "Venter paa 2 hold". The Danish noun is the same in singular and
  // plural, so it needs no "(s)".
  t[115] = "Venter paa ";
  t[116] = " hold";
  t[117] = "Send besked";
  t[118] = "Forbind";
  t[119] = "Ping";
  t[120] = "Tjek program";
  t[121] = "Tjek version";
  t[122] = "Adgangskode";
  t[123] = "Ledige hold?";
  t[124] = "Reserver hold";
  t[125] = "Send opsaetning";
  t[126] = "Send kort";
  t[127] = "Venter...";
  t[128] = "Hvem spiller?";
  t[129] = "Modtag opsaetning";
  t[130] = "Modtag kort";
  t[131] = "Brug standardtekstur";
  t[132] = "Til";
  t[133] = "Fra";
  t[134] = "Tilfaeldigt kort";
  t[135] = "billeder/s ";
  t[136] = "runder/s ";
  t[137] = "% beregning ";
  t[138] = "% visning ";
  t[139] = "Tid for gradient ";
  t[140] = "Tid for haerflytning ";
  t[141] = "Tid for visning ";
  t[142] = "Tid for sideskift ";
  t[143] = "Anden beregningstid ";
  t[144] = "Samlet tid ";
  t[145] = "Normal visning";
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Maskestoerrelse";
  t[153] = "Maskestruktur";
  t[154] = "Pause fra";
  t[155] = "Pause til";
  t[156] = "Boelgeeffekter fra";
  t[157] = "Boelgeeffekter til";
  t[158] = "Videooptagelse fra";
  t[159] = "Videooptagelse til";
  t[160] = "Vinder";
  t[161] = "Baggrund: ikke nok hukommelse";
  t[162] = "Visning: ikke nok hukommelse";
  t[163] = "Maske: ikke nok hukommelse";
  t[164] = "Omraade: ikke nok hukommelse";
  t[165] = "Haer: ikke nok hukommelse";
  // Quotes the menu label in t[9], so the two must change together.
  t[166] = "For faa hold.\nDu skal vaelge mindst 2 hold i menuen \"Hold\".";
  t[167] = "Ikke nok hukommelse til at udvide banen.\n"
         "Vaelg en mindre bane, eller laes dokumentationen og proev kommandolinjetilvalg som "
         "\"-mem n\".";
  t[168] = "Kan ikke starte grafiktilstand";
  t[169] = "Ingen netvaerksunderstoettelse paa denne platform.\nKun Windows og UNIX har det.";
  t[170] = "Kan ikke forbinde til serveren.\n"
         "Maaske er den ikke sat korrekt op, eller du er bag en firewall, der forbyder "
         "forbindelsen.";
  t[171] = "Kan ikke kommunikere med serveren.\nDet ser ikke ud til at vaere en Ondrel-server.";
  t[172] = "Forkerte klient/server-versioner.\n"
         "Server og klient skal have samme version (denne klients version er \"5.6.5\").";
  t[173] = "Der er opstaaet en netvaerksfejl.\n"
         "Det sker ofte, naar forbindelsen til serveren er for langsom eller simpelthen tabt.";
  t[174] = "Kan ikke sende kortet til serveren.";
  t[175] = "Kan ikke modtage kortet fra serveren.";
  t[176] = "Denne server er fuld og tager ikke imod nye hold lige nu.";
  t[177] = "Forkert adgangskode.";
  t[178] = "En af opsaetningsparametrene er uden for det tilladte omraade. Enten er der en fejl "
         "i spillet, eller nogen snyder og/eller proever at hacke noget.";
  t[179] = "Initialisering mislykkedes.";
  t[180] = "Ikke nok hukommelse til bitmaps.";
  t[181] = "Ikke nok hukommelse.";
  t[182] = "Kan ikke indlaese datafilen. Er du sikker paa, at Ondrel er installeret korrekt?";
  t[183] = "Kan ikke indlaese brugerdata.";
  t[184] = "Kan ikke initialisere grafik.";
  // Points at an array defined in langen.cpp. That array is set up at compile time, so this line
  // works whether or not qx_langen_init has run.
  t[185] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[186] = "OK";
}

const char *qx_langdk_string(int id) { return qx_lang_lookup(QX_LANGDK_DATA, id, MARKER); }

// German texts, id for id as the English table.
#include "game/lang.h"

namespace {

// Has internal linkage, so other source files cannot name it and reach the German texts through
// qx_langde_string() instead. The array itself is not const because qx_langde_init() fills it at
// run time; only the characters it points to are.
const char *QX_LANGDE_DATA[QX_LANG_TEXT_NUMBER];

// Umlauts are spelled out as two letters, as in "Uebersetzung" and "franzoesische", so the text
// stays plain ASCII. Names and their order match the Polish credits and only the roles are
// translated, so a new contributor has to be added to each language's list.
const char CREDITS[] =
    "Idee:\nBrakka\n\n"
    "Programmierung:\nBrakka\nIlse Marrow\n\n"
    "Musik:\nTomas Veld\n\n"
    "Weitere Mitwirkende:\n"
    "Ada Quill (Grafik)\n"
    "Jon Rask (Spielserver)\n"
    "Claire Vaudois (franzoesische Uebersetzung)\n"
    "Heike Brandt (deutsche Uebersetzung)\n"
    "Mads Lindholm (daenische Uebersetzung)\n"
    "Piotr Zawada (polnische Uebersetzung)\n"
    "und alle Spieler, die Fehler gemeldet haben\n\n"
    "Mehr Informationen auf " QX_LANG_HOME_PAGE;

const char RIGHTS[] =
    "Ondrel - ein Kriegsspiel fuer mehrere Spieler\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "Ondrel ist freie Software: Sie duerfen es unter den Bedingungen der Ondrel-Lizenz, die auf "
    "der Seite Lizenz steht, weitergeben und veraendern.\n\n"
    "Ondrel wird OHNE JEDE GEWAEHRLEISTUNG geliefert, sogar ohne die stillschweigende "
    "Gewaehrleistung der Marktreife oder der Eignung fuer einen bestimmten Zweck. Einzelheiten "
    "stehen in der Lizenz.\n\n"
    "Eine Kopie der Lizenz liegt Ondrel bei; sie ist auch auf der unten genannten Homepage "
    "erhaeltlich.\n\n"
    "Mehr Informationen auf " QX_LANG_HOME_PAGE;

const char LICENSE[] =
    "Anmerkung des Uebersetzers: Diese Uebersetzung ist nicht rechtsverbindlich; massgeblich "
    "ist allein der englische Text der Lizenz.\n\n"
    "DIE ONDREL-LIZENZ\n\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "1. Erlaubnis. Wer eine Kopie von Ondrel erhaelt, darf es benutzen, kopieren, veraendern "
    "und weitergeben, als Quelltext oder in ausfuehrbarer Form, kostenlos und fuer jeden "
    "Zweck, unter den folgenden Bedingungen.\n\n"
    "2. Hinweise. Jede Kopie, veraendert oder nicht, muss den obigen Copyright-Vermerk und "
    "diese Lizenz enthalten.\n\n"
    "3. Aenderungen. Eine veraenderte Fassung muss angeben, dass sie veraendert wurde und von "
    "wem, und darf nicht als das urspruengliche Programm ausgegeben werden.\n\n"
    "4. Quelltext. Wer Ondrel oder eine veraenderte Fassung in ausfuehrbarer Form weitergibt, "
    "muss auch den vollstaendigen Quelltext unter dieser Lizenz anbieten.\n\n"
    "5. Keine Gewaehrleistung. Ondrel wird \"wie besehen\" geliefert, ohne ausdrueckliche oder "
    "stillschweigende Gewaehrleistung jeder Art, einschliesslich der Gewaehrleistung der "
    "Marktreife, der Eignung fuer einen bestimmten Zweck und der Nichtverletzung von Rechten "
    "Dritter.\n\n"
    "6. Keine Haftung. Die Autoren oder der Inhaber des Copyrights haften in keinem Fall fuer "
    "Ansprueche, Schaeden oder sonstige Verpflichtungen, die aus der Benutzung von Ondrel oder "
    "aus anderem Umgang damit entstehen.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel von Brakka\n\n"
    "v5.6.5 \n\n"
    "kompiliert am " __DATE__ " um " __TIME__ "\n\n"
    "Mehr Informationen auf " QX_LANG_HOME_PAGE;

// The sentence before the address ends in a colon and \n, which puts QX_LANG_SUCCESSOR_PAGE on a
// line of its own; the two \n after it set the closing paragraph apart.
const char SUCCESSOR_NOTICE[] =
    "Diese Version von Ondrel ist veraltet. Bitte erwaegen Sie einen Umstieg auf Tessaline, das "
    "neue Spiel von Brakka, erhaeltlich unter:\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "Diese Version bleibt verfuegbar und darf frei gespielt werden, aber nur schwere "
    "Sicherheitsluecken werden noch behoben, und groessere Aenderungen sind nicht zu erwarten.";

// Handed to the lookup with every request, so it has to outlive each call. The three question
// marks are followed by a space, which forms no trigraph; one of the trigraph characters, such as
// a closing bracket, in that place would be replaced under older language standards.
const char *const MARKER = "??? de";

}  // namespace

// Binds t to the array by reference, so each assignment writes straight into the table. The long
// texts are constant arrays that need no setup at run time, so this function can run at any point
// before the first lookup.
void qx_langde_init() {
  auto &t = QX_LANGDE_DATA;
  t[0] = "Deutsch";
  // The version number is written out here, in VERSION and in the message at id 172, so a new
  // number has to be entered in all three places.
  t[1] = "Ondrel 5.6.5";
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = LICENSE;
  t[5] = VERSION;
  t[6] = "Spielen";
  t[7] = "Netzspiel";
  t[8] = "Karte";
  t[9] = "Teams";
  t[10] = "Optionen";
  t[11] = "Ueber";
  t[12] = "Beenden";
  t[13] = "Zurueck zu DOS";
  t[14] = "Beenden";
  t[15] = "Beenden";
  t[16] = "Zurueck zu QX";
  t[17] = "Beenden";
  t[18] = "Zurueck";
  t[19] = "Spielen";
  t[20] = "Menue";
  t[21] = "Macht euch bereit!";
  t[22] = "Spiel starten";
  t[23] = "Serveradresse";
  t[24] = "Serverport";
  t[25] = "Internetspiele suchen";
  t[26] = "Passwort (*)";
  t[27] = "(*) ACHTUNG! Waehlen Sie ein schwaches Passwort wie \"hallo\": es wird auf der "
          "Festplatte gespeichert und im Klartext an den Server geschickt.";
  t[28] = "Automatisch";
  t[29] = "Aus";
  t[30] = "Mensch";
  t[31] = "CPU";
  t[32] = "Grafik";
  t[33] = "Ton";
  t[34] = "Regeln";
  t[35] = "Tempo";
  t[36] = "Steuerung";
  t[37] = "Sprache";
  // "Standard" also serves ids 60 and 85, whereas Polish has "Domyslne" for 38 and 60 but
  // "Standardowy" for 85.
  t[38] = "Standard";
  t[39] = "Spiel";
  t[40] = "Menue";
  t[41] = "An";
  t[42] = "Aus";
  t[43] = "Vollbild";
  t[44] = "Fenster";
  t[45] = "Erweitert";
  t[46] = "Videomodus";
  t[47] = "Helligkeit";
  t[48] = "Sichtfenster";
  t[49] = "Seitenwechsel";
  t[50] = "Wellen (F4)";
  t[51] = "Effekte";
  t[52] = "Klick";
  t[53] = "Wasser Spiel";
  t[54] = "Wasser Menue";
  t[55] = "Musik";
  t[56] = "Zeit";
  t[57] = "Erweitert";
  t[58] = "Armeegroesse";
  t[59] = "Cursor";
  t[60] = "Standard";
  // Ends in a space, unlike the unit "min" at id 101, so the two are not interchangeable.
  t[61] = "Min ";
  t[62] = "Angriff";
  t[63] = "Verteidigung";
  t[64] = "Grundenergie";
  t[65] = "Siegerhilfe";
  t[66] = "CPU-Staerke";
  t[67] = "CPU gegen Mensch";
  t[68] = "Immer";
  t[69] = "Zufall";
  t[70] = "Nie";
  t[71] = "Algorithmus";
  t[72] = "Assembler";
  t[73] = "Portables C++";
  t[74] = "Netz-Bots erlauben";
  t[75] = "Ja";
  t[76] = "Nein";
  t[77] = "Bilder/s";
  t[78] = "Bilder/s unbegrenzt";
  t[79] = "Runden/s";
  t[80] = "Runden/s unbegrenzt";
  t[81] = "Joystick";
  t[82] = "Aus";
  t[83] = "2 Joysticks";
  t[84] = "4 Knoepfe";
  t[85] = "Standard";
  t[86] = "Mausempfindlichkeit im Spiel";
  // Ids 87 to 90 name the long texts at ids 2 to 5 in the same order, 85 apart: "Lizenz" is 89,
  // and 89 - 85 = 4 is LICENSE.
  t[87] = "Mitwirkende";
  t[88] = "Rechte";
  t[89] = "Lizenz";
  t[90] = "Version";
  t[91] = "Aktualisieren";
  t[92] = "Beitreten";
  t[93] = "Port";
  t[94] = "Passwort";
  t[95] = "ja";
  t[96] = "nein";
  t[97] = "Laufzeit";
  t[98] = "Tage";
  t[99] = "Tag";
  t[100] = "h";
  t[101] = "min";
  t[102] = "s";
  t[103] = "Unerreichbar";
  t[104] = "Ping";
  t[105] = "ms";
  t[106] = "Ampli";
  t[107] = "Anzahl";
  t[108] = "Tempo";
  t[109] = "WX";
  t[110] = "HY";
  t[111] = "WY";
  t[112] = "HX";
  t[113] = "Jetzt starten";
  t[114] = "Warte...";
  // A fragment whose closing space pairs with the leading space of id 116, leaving room for a
  // number: with 2 in between it reads "Warte auf 2 Team(s)".
  t[115] = "Warte auf ";
  t[116] = " Team(s)";
  t[117] = "Nachricht senden";
  t[118] = "Verbinden";
  t[119] = "Ping";
  t[120] = "Programm pruefen";
  t[121] = "Version pruefen";
  t[122] = "Passwort";
  t[123] = "Freie Teams?";
  t[124] = "Teams reservieren";
  t[125] = "Konfig senden";
  t[126] = "Karte senden";
  t[127] = "Warte...";
  t[128] = "Wer spielt?";
  t[129] = "Konfig empfangen";
  t[130] = "Karte empfangen";
  t[131] = "Standardtextur verwenden";
  t[132] = "An";
  t[133] = "Aus";
  t[134] = "Zufallskarte";
  // Ids 135 to 144 all end in a space so that a value can follow directly. That is why "Bilder/s "
  // exists beside id 77, which has no space.
  t[135] = "Bilder/s ";
  t[136] = "Runden/s ";
  t[137] = "% Rechnen ";
  t[138] = "% Anzeige ";
  t[139] = "Zeit Gradient ";
  t[140] = "Zeit Armeezug ";
  t[141] = "Zeit Anzeige ";
  t[142] = "Zeit Seitenwechsel ";
  t[143] = "Zeit sonst. Rechnen ";
  t[144] = "Gesamtzeit ";
  t[145] = "Normale Anzeige";
  // Gradient n sits at id 145 + n, so Gradient 4 is id 149, and the normal display comes just
  // before the series at id 145.
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Gittergroesse";
  t[153] = "Gitterstruktur";
  // In the three pairs from id 154 to 159 the "off" text comes first, on the even id. The pairs at
  // 41 and 42 and at 132 and 133 run the other way, with "An" first.
  t[154] = "Pause aus";
  t[155] = "Pause an";
  t[156] = "Welleneffekte aus";
  t[157] = "Welleneffekte an";
  t[158] = "Videoaufnahme aus";
  t[159] = "Videoaufnahme an";
  t[160] = "Sieger";
  t[161] = "Hintergrund: kein Speicher";
  t[162] = "Anzeige: kein Speicher";
  t[163] = "Gitter: kein Speicher";
  t[164] = "Feld: kein Speicher";
  t[165] = "Armee: kein Speicher";
  t[166] = "Nicht genug Teams.\nSie muessen im Menue \"Teams\" mindestens 2 Teams auswaehlen.";
  // The option "-mem n" is something the player types, so it stays untranslated, and its quotes
  // are escaped inside the literal.
  t[167] = "Nicht genug Speicher, um das Level aufzubauen.\n"
         "Waehlen Sie ein kleineres Level oder lesen Sie die Dokumentation und probieren Sie "
         "Kommandozeilenoptionen wie \"-mem n\".";
  t[168] = "Grafikmodus kann nicht gestartet werden";
  t[169] = "Keine Netzwerkunterstuetzung auf dieser Plattform.\nNur Windows und UNIX haben sie.";
  t[170] = "Keine Verbindung zum Server moeglich.\n"
         "Vielleicht ist er nicht richtig eingerichtet, oder Sie sitzen hinter einer "
         "Firewall, die die Verbindung verbietet.";
  t[171] = "Keine Verstaendigung mit dem Server moeglich.\nEs scheint kein Ondrel-Server zu sein.";
  t[172] = "Falsche Client-/Serverversionen.\n"
         "Server und Client muessen dieselbe Version haben (die Version dieses Clients ist "
         "\"5.6.5\").";
  t[173] = "Ein Netzwerkfehler ist aufgetreten.\n"
         "Das passiert oft, wenn die Verbindung zum Server zu langsam ist oder einfach "
         "abbricht.";
  t[174] = "Die Karte kann nicht an den Server gesendet werden.";
  t[175] = "Die Karte kann nicht vom Server empfangen werden.";
  t[176] = "Dieser Server ist voll und nimmt zurzeit keine neuen Teams an.";
  t[177] = "Falsches Passwort.";
  t[178] = "Einer der Konfigurationsparameter liegt ausserhalb des erlaubten Bereichs. Entweder "
         "gibt es einen Fehler im Spiel, oder jemand schummelt und/oder versucht, etwas zu "
         "hacken.";
  t[179] = "Initialisierung fehlgeschlagen.";
  t[180] = "Nicht genug Speicher fuer Bitmaps.";
  t[181] = "Nicht genug Speicher.";
  t[182] = "Datendatei kann nicht geladen werden. Ist Ondrel wirklich richtig installiert?";
  t[183] = "Eigene Daten koennen nicht geladen werden.";
  t[184] = "Grafik kann nicht initialisiert werden.";
  t[185] = SUCCESSOR_NOTICE;
  t[186] = "OK";
}

// Returns whatever the shared lookup yields for this table; qx_langde_init() must have run first,
// or the entries are still null.
const char *qx_langde_string(int id) { return qx_lang_lookup(QX_LANGDE_DATA, id, MARKER); }

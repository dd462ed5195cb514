// Polish texts, id for id as the English table. The licence and the successor notice stay in
// English.
#include "game/lang/lang_local.h"

namespace {

// Pointers to the Polish texts, indexed by text id. Static storage leaves every entry null until
// qx_langpl_init() fills the table, so that call has to come before any lookup through
// qx_langpl_string(). The texts defined here are literals and constant arrays that live as long as
// the program, so nothing is allocated or freed, and callers must neither free nor modify a text
// they get back.
const char *QX_LANGPL_DATA[QX_LANG_TEXT_NUMBER];

// The compiler joins adjacent literals into one string, so a line ends only where \n is written,
// and two in a row leave a blank line between sections. QX_LANG_HOME_PAGE must itself expand to a
// string literal for the join to work. Polish letters are written without diacritics, as in
// "Pomysl", which keeps the text plain ASCII.
const char CREDITS[] =
    "Pomysl:\nBrakka\n\n"
    "Programowanie:\nBrakka\nIlse Marrow\n\n"
    "Muzyka:\nTomas Veld\n\n"
    "Pozostali wspoltworcy:\n"
    "Ada Quill (grafika)\n"
    "Jon Rask (serwer gry)\n"
    "Claire Vaudois (tlumaczenie francuskie)\n"
    "Heike Brandt (tlumaczenie niemieckie)\n"
    "Mads Lindholm (tlumaczenie dunskie)\n"
    "Piotr Zawada (tlumaczenie polskie)\n"
    "oraz wszyscy gracze, ktorzy zglaszali bledy\n\n"
    "Wiecej informacji na " QX_LANG_HOME_PAGE;

// A paragraph spans several literals with no \n inside it. Each piece that stops in mid-sentence
// ends in a space, as in "na " before "warunkach"; without it the two words would run together.
const char RIGHTS[] =
    "Ondrel - wieloosobowa gra wojenna\n"
    QX_LANG_COPYRIGHT "\n"
    "\n"
    "Ten program jest wolnym oprogramowaniem; mozesz go rozpowszechniac i/lub modyfikowac na "
    "warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License), wydanej przez "
    "Free Software Foundation; wedlug wersji 2 tej Licencji lub (wedlug twojego wyboru) "
    "ktorejs z pozniejszych wersji.\n"
    "\n"
    "Ten program jest rozpowszechniany w nadziei, ze bedzie uzyteczny, ale BEZ JAKIEJKOLWIEK "
    "GWARANCJI; nawet bez domyslnej gwarancji PRZYDATNOSCI HANDLOWEJ albo PRZYDATNOSCI DO "
    "OKRESLONYCH ZASTOSOWAN. Wiecej szczegolow w Powszechnej Licencji Publicznej GNU.\n"
    "\n"
    "Z pewnoscia wraz z niniejszym programem otrzymales tez egzemplarz Powszechnej Licencji "
    "Publicznej GNU; jesli nie, napisz do Free Software Foundation, Inc., 51 Franklin Street, "
    "Fifth Floor, Boston, MA 02110-1301 USA.\n"
    "\n"
    "Wiecej informacji na " QX_LANG_HOME_PAGE;

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel autorstwa Brakka\n\n"
    "v" QX_VERSION " \n\n"
    "skompilowano " __DATE__ " o " __TIME__ "\n\n"
    "Wiecej informacji na " QX_LANG_HOME_PAGE;

// The Polish module answers with the English marker.
const char *const MARKER = "??? en";

}  // namespace

// Writing each index out keeps a text next to its id, but the compiler checks neither gaps nor
// repeats: a skipped id stays null, and a repeated one keeps the later text. The ids run from 0 to
// 186, so QX_LANG_TEXT_NUMBER must be at least 187. A second call stores the same pointers again.
void qx_langpl_init() {
  auto &t = QX_LANGPL_DATA;
  t[0] = "Polski";
  t[1] = "Ondrel " QX_VERSION;
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = QX_LANGEN_LICENSE;
  // The build time in this text is fixed when this source file is compiled, so rebuilding only
  // other modules leaves it unchanged. __DATE__ gives the month as an English abbreviation, even
  // inside the Polish sentence.
  t[5] = VERSION;
  t[6] = "Graj";
  t[7] = "Gra sieciowa";
  t[8] = "Mapa";
  t[9] = "Druzyny";
  t[10] = "Opcje";
  t[11] = "O grze";
  // Ids 12, 14 and 15 share one word here, while id 17 uses another form; German has "Beenden" for
  // all four. Equal texts must therefore keep separate ids, since another language may tell them
  // apart.
  t[12] = "Wyjscie";
  t[13] = "Wyjdz do DOS";
  t[14] = "Wyjscie";
  t[15] = "Wyjscie";
  t[16] = "Wroc do QX";
  t[17] = "Wyjdz";
  t[18] = "Wstecz";
  t[19] = "Graj";
  t[20] = "Menu";
  t[21] = "Przygotuj sie!";
  t[22] = "Rozpocznij gre";
  t[23] = "Adres serwera";
  t[24] = "Port serwera";
  t[25] = "Szukaj gier w internecie";
  t[26] = "Haslo (*)";
  t[27] = "(*) UWAGA! Wybierz slabe haslo, na przyklad \"czesc\": jest zapisywane na dysku "
          "twardym i wysylane do serwera zwyklym tekstem.";
  t[28] = "Automatycznie";
  // Gender and number decide the ending: "Wylaczony" here and at id 82, but "Wylaczone" at ids 42
  // and 133. German uses "Aus" for all four.
  t[29] = "Wylaczony";
  t[30] = "Czlowiek";
  t[31] = "Komputer";
  t[32] = "Grafika";
  t[33] = "Dzwiek";
  t[34] = "Zasady";
  t[35] = "Szybkosc";
  t[36] = "Sterowanie";
  t[37] = "Jezyk";
  t[38] = "Domyslne";
  t[39] = "Gra";
  t[40] = "Menu";
  t[41] = "Wlaczone";
  t[42] = "Wylaczone";
  t[43] = "Pelny ekran";
  t[44] = "Okno";
  t[45] = "Zaawansowane";
  t[46] = "Tryb wideo";
  t[47] = "Jasnosc";
  t[48] = "Rozmiar widoku";
  t[49] = "Przelaczanie stron";
  t[50] = "Fale (F4)";
  t[51] = "Efekty dzwiekowe";
  t[52] = "Klik";
  t[53] = "Woda w grze";
  t[54] = "Woda w menu";
  t[55] = "Muzyka";
  t[56] = "Czas";
  t[57] = "Zaawansowane";
  t[58] = "Wielkosc armii";
  t[59] = "Kursor";
  t[60] = "Domyslne";
  t[61] = "Min ";
  t[62] = "Atak";
  t[63] = "Obrona";
  t[64] = "Zdrowie bazowe";
  t[65] = "Pomoc zwyciezcy";
  t[66] = "Sila komputera";
  t[67] = "Komputer vs czlowiek";
  t[68] = "Zawsze";
  t[69] = "Losowo";
  t[70] = "Nigdy";
  t[71] = "Algorytm";
  t[72] = "Asembler";
  t[73] = "Przenosny C++";
  t[74] = "Boty w sieci";
  t[75] = "Tak";
  t[76] = "Nie";
  t[77] = "klatek/s";
  t[78] = "Bez limitu klatek";
  t[79] = "rund/s";
  t[80] = "Bez limitu rund";
  t[81] = "Joystick";
  t[82] = "Wylaczony";
  t[83] = "2 joysticki";
  t[84] = "4 przyciski";
  t[85] = "Standardowy";
  t[86] = "Czulosc myszy w grze";
  t[87] = "Tworcy";
  t[88] = "Prawa";
  t[89] = "Licencja";
  t[90] = "Wersja";
  t[91] = "Odswiez";
  t[92] = "Dolacz";
  t[93] = "Port";
  t[94] = "Haslo";
  t[95] = "tak";
  t[96] = "nie";
  t[97] = "Czas pracy";
  // The plural comes before the singular: "dni" is id 98 and "dzien" is id 99. Swapping them would
  // still compile but would give "1 dni".
  t[98] = "dni";
  t[99] = "dzien";
  t[100] = "h";
  t[101] = "min";
  t[102] = "s";
  t[103] = "Nieosiagalny";
  t[104] = "Ping";
  t[105] = "ms";
  t[106] = "Ampli";
  t[107] = "Liczba";
  t[108] = "Szybkosc";
  t[109] = "WX";
  t[110] = "HY";
  t[111] = "WY";
  t[112] = "HX";
  t[113] = "Zacznij teraz";
  t[114] = "Czekam...";
  t[115] = "Czekam na ";
  t[116] = " druzyn(y)";
  t[117] = "Wyslij wiadomosc";
  t[118] = "Laczenie";
  t[119] = "Ping";
  t[120] = "Sprawdzanie programu";
  t[121] = "Sprawdzanie wersji";
  t[122] = "Haslo";
  t[123] = "Wolne druzyny?";
  t[124] = "Rezerwacja druzyn";
  t[125] = "Wysylanie konfiguracji";
  t[126] = "Wysylanie mapy";
  t[127] = "Czekam...";
  t[128] = "Kto gra?";
  t[129] = "Odbior konfiguracji";
  t[130] = "Odbior mapy";
  t[131] = "Uzyj domyslnej tekstury";
  t[132] = "Wlaczone";
  t[133] = "Wylaczone";
  t[134] = "Losowa mapa";
  t[135] = "klatek/s ";
  t[136] = "rund/s ";
  // Ids 137 and 138 start with a bare percent sign, so they must be handled as plain text. In a
  // printf format, "% o" would be read as an octal conversion.
  t[137] = "% obliczen ";
  t[138] = "% wyswietlania ";
  t[139] = "Czas gradientu ";
  t[140] = "Czas ruchu armii ";
  t[141] = "Czas wyswietlania ";
  t[142] = "Czas przelaczania ";
  t[143] = "Czas innych obliczen ";
  t[144] = "Czas calkowity ";
  t[145] = "Zwykly widok";
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Rozmiar siatki";
  t[153] = "Struktura siatki";
  t[154] = "Pauza wylaczona";
  t[155] = "Pauza wlaczona";
  t[156] = "Efekty fal wylaczone";
  t[157] = "Efekty fal wlaczone";
  t[158] = "Nagrywanie wideo wylaczone";
  t[159] = "Nagrywanie wideo wlaczone";
  t[160] = "Zwyciezca";
  t[161] = "Brak pamieci na tlo";
  t[162] = "Brak pamieci na obraz";
  t[163] = "Brak pamieci na siatke";
  t[164] = "Brak pamieci na obszar";
  t[165] = "Brak pamieci na armie";
  // The quoted word repeats the menu label at id 9, so renaming that label means changing this
  // message too.
  t[166] = "Za malo druzyn.\nMusisz wybrac co najmniej 2 druzyny w menu \"Druzyny\".";
  t[167] = "Za malo pamieci, aby rozwinac poziom.\n"
         "Wybierz mniejszy poziom albo zajrzyj do dokumentacji i wyprobuj opcje wiersza "
         "polecen, takie jak \"-mem n\".";
  t[168] = "Nie mozna uruchomic trybu graficznego";
  t[169] = "Brak obslugi sieci na tej platformie.\nMaja ja tylko Windows i UNIX.";
  t[170] = "Nie mozna polaczyc sie z serwerem.\n"
         "Moze nie jest poprawnie skonfigurowany albo jestes za zapora, ktora blokuje "
         "polaczenie.";
  t[171] = "Nie mozna porozumiec sie z serwerem.\nChyba nie jest to serwer Ondrel.";
  // The spaces around QX_VERSION matter: since C++11, a name written directly against a closing
  // quote is read as a literal suffix and the macro is not expanded.
  t[172] = "Niezgodne wersje klienta i serwera.\n"
         "Serwer i klient musza miec te sama wersje (wersja tego klienta to \"" QX_VERSION "\").";
  t[173] = "Wystapil blad sieci.\n"
         "Czesto zdarza sie to, gdy polaczenie z serwerem jest zbyt wolne albo po prostu "
         "zerwane.";
  t[174] = "Nie mozna wyslac mapy do serwera.";
  t[175] = "Nie mozna odebrac mapy z serwera.";
  t[176] = "Ten serwer jest pelny i na razie nie przyjmuje nowych druzyn.";
  t[177] = "Nieprawidlowe haslo.";
  t[178] = "Jeden z parametrow konfiguracji jest poza zakresem. Albo w grze jest blad, albo "
         "ktos oszukuje i/lub probuje cos zhakowac.";
  t[179] = "Inicjalizacja nie powiodla sie.";
  t[180] = "Za malo pamieci na bitmapy.";
  t[181] = "Za malo pamieci.";
  t[182] = "Nie mozna wczytac pliku danych. Czy na pewno Ondrel jest poprawnie zainstalowany?";
  t[183] = "Nie mozna wczytac danych uzytkownika.";
  t[184] = "Nie mozna zainicjalizowac grafiki.";
  t[185] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[186] = "OK";
}

// Does no range check of its own; the id goes to qx_lang_lookup() together with the table and the
// marker.
const char *qx_langpl_string(int id) { return qx_lang_lookup(QX_LANGPL_DATA, id, MARKER); }

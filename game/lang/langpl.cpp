// Polish texts, id for id as the English table. The licence and the successor notice stay in
// English.
#include "game/lang/lang_local.h"

namespace {

qx_lang_table QX_LANGPL_DATA{};  // null until the fill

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

namespace {

constexpr qx_lang_fill TEXTS = [] {
  qx_lang_fill t;
  t[QX_TEXT_LANGUAGE_NAME] = "Polski";
  t[QX_TEXT_WINDOW_TITLE] = "Ondrel " QX_VERSION;
  t[QX_TEXT_ABOUT_CREDITS_PAGE] = CREDITS;
  t[QX_TEXT_ABOUT_RIGHTS_PAGE] = RIGHTS;
  t[QX_TEXT_ABOUT_LICENSE_PAGE] = QX_LANGEN_LICENSE;
  t[QX_TEXT_ABOUT_VERSION_PAGE] = VERSION;
  t[QX_TEXT_MAIN_PLAY] = "Graj";
  t[QX_TEXT_MAIN_NET_GAME] = "Gra sieciowa";
  t[QX_TEXT_MAIN_MAP] = "Mapa";
  t[QX_TEXT_MAIN_TEAMS] = "Druzyny";
  t[QX_TEXT_MAIN_OPTIONS] = "Opcje";
  t[QX_TEXT_MAIN_ABOUT] = "O grze";
  t[QX_TEXT_UNUSED_EXIT_1] = "Wyjscie";
  t[QX_TEXT_QUIT_EXIT_TO_DOS] = "Wyjdz do DOS";
  t[QX_TEXT_UNUSED_EXIT_2] = "Wyjscie";
  t[QX_TEXT_UNUSED_EXIT_3] = "Wyjscie";
  t[QX_TEXT_QUIT_BACK_TO_QX] = "Wroc do QX";
  t[QX_TEXT_QUICK_QUIT] = "Wyjdz";
  t[QX_TEXT_QUICK_BACK] = "Wstecz";
  t[QX_TEXT_QUICK_PLAY] = "Graj";
  t[QX_TEXT_QUICK_MAIN] = "Menu";
  t[QX_TEXT_PLAY_GET_READY] = "Przygotuj sie!";
  t[QX_TEXT_NETGAME_START] = "Rozpocznij gre";
  t[QX_TEXT_NETGAME_SERVER_ADDRESS] = "Adres serwera";
  t[QX_TEXT_NETGAME_SERVER_PORT] = "Port serwera";
  t[QX_TEXT_NETGAME_SEARCH_INTERNET] = "Szukaj gier w internecie";
  t[QX_TEXT_NETGAME_PASSWORD] = "Haslo (*)";
  t[QX_TEXT_NETGAME_PASSWORD_WARNING] =
      "(*) UWAGA! Wybierz slabe haslo, na przyklad \"czesc\": jest zapisywane na dysku "
      "twardym i wysylane do serwera zwyklym tekstem.";
  t[QX_TEXT_LANGUAGE_AUTOMATIC] = "Automatycznie";
  t[QX_TEXT_TEAM_OFF] = "Brak";
  t[QX_TEXT_TEAM_HUMAN] = "Czlowiek";
  t[QX_TEXT_TEAM_CPU] = "Komputer";
  t[QX_TEXT_OPTIONS_GRAPHICS] = "Grafika";
  t[QX_TEXT_OPTIONS_SOUND] = "Dzwiek";
  t[QX_TEXT_OPTIONS_RULES] = "Zasady";
  t[QX_TEXT_OPTIONS_SPEEDS] = "Szybkosc";
  t[QX_TEXT_OPTIONS_CONTROLS] = "Sterowanie";
  t[QX_TEXT_OPTIONS_LANGUAGE] = "Jezyk";
  t[QX_TEXT_OPTIONS_DEFAULTS] = "Domyslne";
  t[QX_TEXT_GRAPHICS_GAME] = "Gra";
  t[QX_TEXT_GRAPHICS_MENU] = "Menu";
  t[QX_TEXT_GRAPHICS_ON] = "Wlaczone";
  t[QX_TEXT_GRAPHICS_OFF] = "Wylaczone";
  t[QX_TEXT_GRAPHICS_FULLSCREEN] = "Pelny ekran";
  t[QX_TEXT_GRAPHICS_WINDOWED] = "Okno";
  t[QX_TEXT_GRAPHICS_ADVANCED] = "Zaawansowane";
  t[QX_TEXT_GRAPHICS_VIDEO_MODE] = "Tryb wideo";
  t[QX_TEXT_GRAPHICS_BRIGHTNESS] = "Jasnosc";
  t[QX_TEXT_GRAPHICS_VIEWPORT_SIZE] = "Rozmiar widoku";
  t[QX_TEXT_GRAPHICS_PAGE_FLIPPING] = "Zmiana stron";
  t[QX_TEXT_GRAPHICS_WAVES] = "Fale (F4)";
  t[QX_TEXT_SOUND_FX] = "Efekty dzwiekowe";
  t[QX_TEXT_SOUND_CLICK] = "Klik";
  t[QX_TEXT_SOUND_GAME_WATER] = "Woda w grze";
  t[QX_TEXT_SOUND_MENU_WATER] = "Woda w menu";
  t[QX_TEXT_SOUND_MUSIC] = "Muzyka";
  t[QX_TEXT_RULES_TIME] = "Czas";
  t[QX_TEXT_RULES_ADVANCED] = "Zaawansowane";
  t[QX_TEXT_RULES_ARMY_SIZE] = "Wielkosc armii";
  t[QX_TEXT_RULES_CURSOR] = "Kursor";
  t[QX_TEXT_RULES_DEFAULTS] = "Domyslne";
  t[QX_TEXT_RULES_MIN] = "Min ";
  t[QX_TEXT_ADVANCED_ATTACK] = "Atak";
  t[QX_TEXT_ADVANCED_DEFENSE] = "Obrona";
  t[QX_TEXT_ADVANCED_BASE_HEALTH] = "Zdrowie bazowe";
  t[QX_TEXT_ADVANCED_WINNER_HELP] = "Pomoc zwyciezcy";
  t[QX_TEXT_ADVANCED_CPU_STRENGTH] = "Sila komputera";
  t[QX_TEXT_ADVANCED_CPU_VS_HUMAN] = "CPU vs czlowiek";
  t[QX_TEXT_ADVANCED_ALWAYS] = "Zawsze";
  t[QX_TEXT_ADVANCED_RANDOM] = "Losowo";
  t[QX_TEXT_ADVANCED_NEVER] = "Nigdy";
  t[QX_TEXT_ADVANCED_ALGORITHM] = "Algorytm";
  t[QX_TEXT_ADVANCED_ASSEMBLY] = "Asembler";
  t[QX_TEXT_ADVANCED_PORTABLE] = "Przenosny C++";
  t[QX_TEXT_ADVANCED_NET_BOTS] = "Boty w sieci";
  t[QX_TEXT_ADVANCED_YES] = "Tak";
  t[QX_TEXT_ADVANCED_NO] = "Nie";
  t[QX_TEXT_SPEEDS_FRAMES_PER_SEC] = "klatek/s";
  t[QX_TEXT_SPEEDS_NO_FPS_LIMIT] = "Bez limitu klatek";
  t[QX_TEXT_SPEEDS_ROUNDS_PER_SEC] = "rund/s";
  t[QX_TEXT_SPEEDS_NO_RPS_LIMIT] = "Bez limitu rund";
  t[QX_TEXT_CONTROLS_JOYSTICK] = "Joystick";
  t[QX_TEXT_CONTROLS_JOYSTICK_OFF] = "Wylaczony";
  t[QX_TEXT_CONTROLS_TWO_JOYSTICKS] = "2 joysticki";
  t[QX_TEXT_CONTROLS_FOUR_BUTTONS] = "4 przyciski";
  t[QX_TEXT_CONTROLS_STANDARD] = "Standardowy";
  t[QX_TEXT_CONTROLS_MOUSE_SENSIBILITY] = "Czulosc myszy w grze";
  t[QX_TEXT_ABOUT_CREDITS] = "Tworcy";
  t[QX_TEXT_ABOUT_RIGHTS] = "Prawa";
  t[QX_TEXT_ABOUT_LICENSE] = "Licencja";
  t[QX_TEXT_ABOUT_VERSION] = "Wersja";
  t[QX_TEXT_INTERNET_REFRESH] = "Odswiez";
  t[QX_TEXT_INTERNET_JOIN_NOW] = "Dolacz";
  t[QX_TEXT_INTERNET_PORT] = "Port";
  t[QX_TEXT_INTERNET_PASSWORD] = "Haslo";
  t[QX_TEXT_INTERNET_YES] = "tak";
  t[QX_TEXT_INTERNET_NO] = "nie";
  t[QX_TEXT_INTERNET_UPTIME] = "Czas pracy";
  t[QX_TEXT_INTERNET_DAYS] = "dni";
  t[QX_TEXT_INTERNET_DAY] = "dzien";
  t[QX_TEXT_INTERNET_HOURS] = "h";
  t[QX_TEXT_INTERNET_MINUTES] = "min";
  t[QX_TEXT_INTERNET_SECONDS] = "s";
  t[QX_TEXT_INTERNET_UNREACHABLE] = "Nieosiagalny";
  t[QX_TEXT_INTERNET_PING] = "Ping";
  t[QX_TEXT_INTERNET_MS] = "ms";
  t[QX_TEXT_WAVE_AMPLI] = "Ampli";
  t[QX_TEXT_WAVE_NUMBER] = "Liczba";
  t[QX_TEXT_WAVE_SPEED] = "Tempo";
  t[QX_TEXT_WAVE_WX] = "WX";
  t[QX_TEXT_WAVE_HY] = "HY";
  t[QX_TEXT_WAVE_WY] = "WY";
  t[QX_TEXT_WAVE_HX] = "HX";
  t[QX_TEXT_LOBBY_START_NOW] = "Zacznij teraz";
  t[QX_TEXT_LOBBY_WAITING] = "Czekam...";
  t[QX_TEXT_LOBBY_WAITING_FOR] = "Czekam na ";
  t[QX_TEXT_LOBBY_TEAMS] = " druzyn(y)";
  t[QX_TEXT_LOBBY_SEND_MESSAGE] = "Wyslij wiadomosc";
  t[QX_TEXT_NET_CONNECT] = "Laczenie";
  t[QX_TEXT_NET_PING] = "Ping";
  t[QX_TEXT_NET_CHECK_PROGRAM] = "Sprawdzanie programu";
  t[QX_TEXT_NET_CHECK_VERSION] = "Sprawdzanie wersji";
  t[QX_TEXT_NET_PASSWORD] = "Haslo";
  t[QX_TEXT_NET_FREE_TEAMS] = "Wolne druzyny?";
  t[QX_TEXT_NET_RESERVE_TEAMS] = "Rezerwacja druzyn";
  t[QX_TEXT_NET_SEND_CONFIG] = "Wysylanie konfiguracji";
  t[QX_TEXT_NET_SEND_MAP] = "Wysylanie mapy";
  t[QX_TEXT_NET_WAITING] = "Czekam...";
  t[QX_TEXT_NET_WHO_PLAYS] = "Kto gra?";
  t[QX_TEXT_NET_RECEIVE_CONFIG] = "Odbior konfiguracji";
  t[QX_TEXT_NET_RECEIVE_MAP] = "Odbior mapy";
  t[QX_TEXT_MAP_DEFAULT_TEXTURE] = "Uzyj domyslnej tekstury";
  t[QX_TEXT_MAP_ON] = "Wlaczone";
  t[QX_TEXT_MAP_OFF] = "Wylaczone";
  t[QX_TEXT_MAP_RANDOM] = "Losowa mapa";
  t[QX_TEXT_DEBUG_FRAMES_PER_SEC] = "klatek/s ";
  t[QX_TEXT_DEBUG_ROUNDS_PER_SEC] = "rund/s ";
  t[QX_TEXT_DEBUG_CALC_SHARE] = "% obliczen ";
  t[QX_TEXT_DEBUG_DISPLAY_SHARE] = "% wyswietlania ";
  t[QX_TEXT_DEBUG_SPREAD_GRAD_TIME] = "Czas gradientu ";
  t[QX_TEXT_DEBUG_MOVE_ARMY_TIME] = "Czas ruchu armii ";
  t[QX_TEXT_DEBUG_DISPLAY_TIME] = "Czas wyswietlania ";
  t[QX_TEXT_DEBUG_FLIP_TIME] = "Czas przelaczania ";
  t[QX_TEXT_DEBUG_OTHER_CALC_TIME] = "Czas innych obliczen ";
  t[QX_TEXT_DEBUG_GLOBAL_TIME] = "Czas calkowity ";
  t[QX_TEXT_DEBUG_STANDARD_DISPLAY] = "Zwykly widok";
  t[QX_TEXT_DEBUG_GRADIENT_1] = "Gradient 1";
  t[QX_TEXT_DEBUG_GRADIENT_2] = "Gradient 2";
  t[QX_TEXT_DEBUG_GRADIENT_3] = "Gradient 3";
  t[QX_TEXT_DEBUG_GRADIENT_4] = "Gradient 4";
  t[QX_TEXT_DEBUG_GRADIENT_5] = "Gradient 5";
  t[QX_TEXT_DEBUG_GRADIENT_6] = "Gradient 6";
  t[QX_TEXT_DEBUG_MESH_SIZE] = "Rozmiar siatki";
  t[QX_TEXT_DEBUG_MESH_STRUCTURE] = "Struktura siatki";
  t[QX_TEXT_DEBUG_PAUSE_OFF] = "Pauza wylaczona";
  t[QX_TEXT_DEBUG_PAUSE_ON] = "Pauza wlaczona";
  t[QX_TEXT_DEBUG_WAVES_OFF] = "Efekty fal wylaczone";
  t[QX_TEXT_DEBUG_WAVES_ON] = "Efekty fal wlaczone";
  t[QX_TEXT_DEBUG_CAPTURE_OFF] = "Nagrywanie wideo wylaczone";
  t[QX_TEXT_DEBUG_CAPTURE_ON] = "Nagrywanie wideo wlaczone";
  t[QX_TEXT_SCORE_WINNER] = "Wygrana";
  t[QX_TEXT_BATTLE_BACK_MEM_FAIL] = "Brak pamieci na tlo";
  t[QX_TEXT_BATTLE_DISP_MEM_FAIL] = "Brak pamieci na obraz";
  t[QX_TEXT_BATTLE_MESH_MEM_FAIL] = "Brak pamieci na siatke";
  t[QX_TEXT_BATTLE_AREA_MEM_FAIL] = "Brak pamieci na obszar";
  t[QX_TEXT_BATTLE_ARMY_MEM_FAIL] = "Brak pamieci na armie";
  t[QX_TEXT_ERROR_NOT_ENOUGH_TEAMS] = "Za malo druzyn.\nMusisz wybrac co najmniej 2 druzyny w menu \"Druzyny\".";
  t[QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA] = "Za malo pamieci, aby rozwinac poziom.\n"
      "Wybierz mniejszy poziom albo zajrzyj do dokumentacji i wyprobuj opcje wiersza "
      "polecen, takie jak \"-mem n\".";
  t[QX_TEXT_ERROR_GRAPHICS_INIT_FAILED] = "Nie mozna uruchomic trybu graficznego";
  t[QX_TEXT_ERROR_NO_NETWORK_SUPPORT] = "Brak obslugi sieci na tej platformie.\nMaja ja tylko Windows i UNIX.";
  t[QX_TEXT_ERROR_UNABLE_TO_CONNECT] = "Nie mozna polaczyc sie z serwerem.\n"
      "Moze nie jest poprawnie skonfigurowany albo jestes za zapora, ktora blokuje "
      "polaczenie.";
  t[QX_TEXT_ERROR_NOT_A_ONDREL_SERVER] = "Nie mozna porozumiec sie z serwerem.\nChyba nie jest to serwer Ondrel.";
  t[QX_TEXT_ERROR_WRONG_VERSION] = "Niezgodne wersje klienta i serwera.\n"
      "Serwer i klient musza miec te sama wersje (wersja tego klienta to \"" QX_VERSION "\").";
  t[QX_TEXT_ERROR_NETWORK_PROBLEM] = "Wystapil blad sieci.\n"
      "Czesto zdarza sie to, gdy polaczenie z serwerem jest zbyt wolne albo po prostu "
      "zerwane.";
  t[QX_TEXT_ERROR_CANT_SEND_MAP] = "Nie mozna wyslac mapy do serwera.";
  t[QX_TEXT_ERROR_CANT_RECEIVE_MAP] = "Nie mozna odebrac mapy z serwera.";
  t[QX_TEXT_ERROR_SERVER_FULL] = "Ten serwer jest pelny i na razie nie przyjmuje nowych druzyn.";
  t[QX_TEXT_ERROR_BAD_PASSWORD] = "Nieprawidlowe haslo.";
  t[QX_TEXT_ERROR_BAD_CONFIG_RANGE] = "Jeden z parametrow konfiguracji jest poza zakresem. Albo w grze jest blad, albo "
      "ktos oszukuje i/lub probuje cos zhakowac.";
  t[QX_TEXT_UNUSED_INIT_FAILED] = "Inicjalizacja nie powiodla sie.";
  t[QX_TEXT_UNUSED_NO_BITMAP_MEMORY] = "Za malo pamieci na bitmapy.";
  t[QX_TEXT_UNUSED_NO_MEMORY] = "Za malo pamieci.";
  t[QX_TEXT_UNUSED_DATAFILE_FAILED] =
      "Nie mozna wczytac pliku danych. Czy na pewno Ondrel jest poprawnie zainstalowany?";
  t[QX_TEXT_UNUSED_CUSTOM_DATA_FAILED] = "Nie mozna wczytac danych uzytkownika.";
  t[QX_TEXT_UNUSED_GRAPHICS_FAILED] = "Nie mozna zainicjalizowac grafiki.";
  t[QX_TEXT_SUCCESSOR_NOTICE] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[QX_TEXT_SUCCESSOR_OK] = "OK";
  t[QX_TEXT_ERROR_NO_RANDOM_MAP] =
      "Nie mozna utworzyc losowej mapy.\nNie udalo sie uruchomic generatora map albo zadna z narysowanych przez niego map nie nadaje sie do gry.";
  return t;
}();
static_assert(TEXTS.each_text_once(), "every Polish text is set once");

}  // namespace

void qx_langpl_init() { QX_LANGPL_DATA = TEXTS.table(); }

const char *qx_langpl_string(int id) { return qx_lang_lookup(QX_LANGPL_DATA.data(), id, MARKER); }

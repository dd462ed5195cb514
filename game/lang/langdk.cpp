// Danish texts, id for id as the English table. The successor notice stays in English.
#include "game/lang/lang_local.h"

namespace {

qx_lang_table QX_LANGDK_DATA{};  // null until the fill

// Neighbouring literals are joined into one string by the compiler, which works only while
// QX_LANG_HOME_PAGE is itself a string literal. Each group is a heading with a colon, one name per
// row and an empty row after it. A new contributor row needs its own "\n" or it runs into the next
// name; only the closing row of a group carries "\n\n".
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

// The notice of rights: the rights page shows it, the licence quotes it in its appendix.
#define NOTICE \
  "Dette program er fri software; du kan videredistribuere det og/eller aendre det under " \
  "betingelserne i GNU General Public License som udgivet af Free Software Foundation; enten " \
  "version 2 af licensen eller (efter dit valg) enhver senere version.\n" \
  "\n" \
  "Dette program distribueres i haab om, at det vil vaere nyttigt, men UDEN NOGEN GARANTI; " \
  "endda uden den underforstaaede garanti for SALGBARHED eller EGNETHED TIL ET BESTEMT " \
  "FORMAAL. Se GNU General Public License for flere detaljer.\n" \
  "\n" \
  "Du boer have modtaget en kopi af GNU General Public License sammen med dette program; " \
  "hvis ikke, saa skriv til Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, " \
  "Boston, MA 02110-1301 USA.\n"

// NOTICE is pasted in as a literal, which is why it has to be a macro: a char array could not take
// part in this joining. NOTICE already ends in "\n", so the single "\n" after it is enough to
// produce an empty row before the home page line.
const char RIGHTS[] =
    "Ondrel - et krigsspil for flere spillere\n"
    QX_LANG_COPYRIGHT "\n"
    "\n"
    NOTICE
    "\n"
    "Mere information paa " QX_LANG_HOME_PAGE;

// Inside a paragraph the source breaks are not line breaks: a piece that stops in mid-sentence
// must end with a space, or two words merge, and "\n" stands only where the shown text really ends
// a row. The opening note tells the reader that the translation is unofficial and that only the
// English text is binding, so it belongs ahead of the licence title. The appendix takes in NOTICE,
// so an edit to that macro changes this text and RIGHTS together. The angle-bracket placeholders
// and sample names there are part of the licence and are not to be filled in.
const char LICENSE[] =
    "Oversaetterens bemaerkning: Dette er en uofficiel oversaettelse af GNU General Public "
    "License til dansk. Den er ikke udgivet af Free Software Foundation og fastlaegger ikke "
    "juridisk betingelserne for distribution af software, der bruger GNU GPL; kun den "
    "originale engelske tekst af GNU GPL er gaeldende. Vi haaber dog, at oversaettelsen kan "
    "hjaelpe dansktalende til bedre at forstaa GNU GPL.\n"
    "\n"
    "GNU GENERAL PUBLIC LICENSE\n"
    "Version 2, juni 1991\n"
    "\n"
    "Copyright (C) 1989, 1991 Free Software Foundation, Inc.,\n"
    "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA\n"
    "Enhver har tilladelse til at kopiere og distribuere ordrette kopier\n"
    "af dette licensdokument, men det er ikke tilladt at aendre det.\n"
    "\n"
    "Forord\n"
    "\n"
    "Licenserne for de fleste programmer er udformet, saa de tager din frihed til at dele og "
    "aendre dem fra dig. I modsaetning hertil er GNU General Public License beregnet til at "
    "sikre din frihed til at dele og aendre fri software, saa softwaren er fri for alle dens "
    "brugere. Denne General Public License gaelder for det meste af Free Software Foundations "
    "software og for ethvert andet program, hvis forfattere forpligter sig til at bruge den. "
    "(Noget andet software fra Free Software Foundation er i stedet omfattet af GNU Lesser "
    "General Public License.) Du kan ogsaa bruge den til dine programmer.\n"
    "\n"
    "Naar vi taler om fri software, mener vi frihed, ikke pris. Vores General Public Licenses "
    "er udformet, saa de sikrer, at du har frihed til at distribuere kopier af fri software "
    "(og tage betaling for denne tjeneste, hvis du oensker det), at du modtager kildekoden "
    "eller kan faa den, hvis du vil have den, at du kan aendre softwaren eller bruge dele af "
    "den i nye frie programmer, og at du ved, at du kan goere disse ting.\n"
    "\n"
    "For at beskytte dine rettigheder er vi noedt til at lave begraensninger, der forbyder "
    "enhver at naegte dig disse rettigheder eller at bede dig opgive dem. Disse begraensninger "
    "medfoerer et vist ansvar for dig, hvis du distribuerer kopier af softwaren, eller hvis du "
    "aendrer den.\n"
    "\n"
    "Hvis du for eksempel distribuerer kopier af et saadant program, hvad enten det er gratis "
    "eller mod betaling, skal du give modtagerne alle de rettigheder, du selv har. Du skal "
    "sikre, at ogsaa de modtager eller kan faa kildekoden. Og du skal vise dem disse "
    "betingelser, saa de kender deres rettigheder.\n"
    "\n"
    "Vi beskytter dine rettigheder i to trin: (1) vi tager ophavsret paa softwaren, og (2) vi "
    "tilbyder dig denne licens, som giver dig juridisk tilladelse til at kopiere, distribuere "
    "og/eller aendre softwaren.\n"
    "\n"
    "Desuden vil vi, af hensyn til beskyttelsen af hver forfatter og af os selv, sikre os, at "
    "alle forstaar, at der ikke gives nogen garanti for denne frie software. Hvis softwaren "
    "aendres af en anden og gives videre, vil vi have, at modtagerne ved, at det, de har, ikke "
    "er originalen, saa problemer, som andre har indfoert, ikke skader de oprindelige "
    "forfatteres omdoemme.\n"
    "\n"
    "Endelig er ethvert frit program konstant truet af softwarepatenter. Vi vil undgaa den "
    "fare, at videredistributoerer af et frit program hver for sig erhverver patentlicenser og "
    "dermed i praksis goer programmet proprietaert. For at forhindre dette har vi gjort det "
    "klart, at ethvert patent enten skal licenseres til fri brug for alle eller slet ikke "
    "licenseres.\n"
    "\n"
    "Her foelger de praecise betingelser for kopiering, distribution og aendring.\n"
    "\n"
    "GNU GENERAL PUBLIC LICENSE\n"
    "BETINGELSER FOR KOPIERING, DISTRIBUTION OG AENDRING\n"
    "\n"
    "0. Denne licens gaelder for ethvert program eller andet vaerk, som indeholder en "
    "meddelelse fra indehaveren af ophavsretten om, at det maa distribueres under "
    "betingelserne i denne General Public License. \"Programmet\" betegner nedenfor ethvert "
    "saadant program eller vaerk, og et \"vaerk baseret paa Programmet\" betegner enten "
    "Programmet eller ethvert afledt vaerk efter ophavsretslovgivningen: det vil sige et "
    "vaerk, der indeholder Programmet eller en del af det, enten ordret eller med aendringer "
    "og/eller oversat til et andet sprog. (I det foelgende er oversaettelse uden begraensning "
    "omfattet af begrebet \"aendring\".) Hver licenstager tiltales som \"du\".\n"
    "\n"
    "Andre handlinger end kopiering, distribution og aendring er ikke omfattet af denne "
    "licens; de ligger uden for dens omraade. Det er ikke begraenset at koere Programmet, og "
    "uddata fra Programmet er kun omfattet, hvis indholdet udgoer et vaerk baseret paa "
    "Programmet (uafhaengigt af, at det er frembragt ved at koere Programmet). Om det er "
    "tilfaeldet, afhaenger af, hvad Programmet goer.\n"
    "\n"
    "1. Du maa kopiere og distribuere ordrette kopier af Programmets kildekode, som du "
    "modtager den, paa ethvert medie, forudsat at du tydeligt og paa passende maade forsyner "
    "hver kopi med en passende meddelelse om ophavsret og en ansvarsfraskrivelse for garanti, "
    "bevarer alle meddelelser, der henviser til denne licens og til fravaeret af enhver "
    "garanti, uaendrede, og giver alle andre modtagere af Programmet en kopi af denne licens "
    "sammen med Programmet.\n"
    "\n"
    "Du maa tage betaling for den fysiske handling at overfoere en kopi, og du maa efter eget "
    "valg tilbyde garanti mod betaling.\n"
    "\n"
    "2. Du maa aendre din kopi eller dine kopier af Programmet eller en hvilken som helst del "
    "af det og derved danne et vaerk baseret paa Programmet, og kopiere og distribuere "
    "saadanne aendringer eller et saadant vaerk under betingelserne i afsnit 1 ovenfor, "
    "forudsat at du ogsaa opfylder alle disse betingelser:\n"
    "\n"
    "a) Du skal soerge for, at de aendrede filer baerer tydelige meddelelser om, at du har "
    "aendret filerne, og datoen for hver aendring.\n"
    "\n"
    "b) Du skal soerge for, at ethvert vaerk, som du distribuerer eller udgiver, og som helt "
    "eller delvis indeholder eller er afledt af Programmet eller en del af det, som helhed "
    "licenseres uden betaling til alle tredjeparter under betingelserne i denne licens.\n"
    "\n"
    "c) Hvis det aendrede program normalt laeser kommandoer interaktivt, naar det koerer, skal "
    "du soerge for, at det, naar det startes til en saadan interaktiv brug paa den mest "
    "almindelige maade, udskriver eller viser en meddelelse, der indeholder en passende "
    "meddelelse om ophavsret og en meddelelse om, at der ikke gives nogen garanti (eller at du "
    "giver en garanti), og at brugerne maa videredistribuere programmet under disse "
    "betingelser, og som fortaeller brugeren, hvordan en kopi af denne licens kan ses. "
    "(Undtagelse: hvis Programmet selv er interaktivt, men normalt ikke udskriver en saadan "
    "meddelelse, behoever dit vaerk baseret paa Programmet ikke at udskrive en meddelelse.)\n"
    "\n"
    "Disse krav gaelder for det aendrede vaerk som helhed. Hvis identificerbare dele af "
    "vaerket ikke er afledt af Programmet og med rimelighed kan betragtes som uafhaengige og "
    "selvstaendige vaerker i sig selv, gaelder denne licens og dens betingelser ikke for disse "
    "dele, naar du distribuerer dem som selvstaendige vaerker. Men naar du distribuerer de "
    "samme dele som en del af en helhed, der er et vaerk baseret paa Programmet, skal "
    "distributionen af helheden ske under betingelserne i denne licens, hvis tilladelser for "
    "andre licenstagere omfatter hele helheden og dermed hver eneste del, uanset hvem der har "
    "skrevet den.\n"
    "\n"
    "Det er saaledes ikke hensigten med dette afsnit at goere krav paa rettigheder eller "
    "anfaegte dine rettigheder til vaerker, der udelukkende er skrevet af dig; hensigten er "
    "derimod at udoeve retten til at kontrollere distributionen af afledte eller kollektive "
    "vaerker baseret paa Programmet.\n"
    "\n"
    "Desuden bringer blot sammenstilling af et andet vaerk, der ikke er baseret paa "
    "Programmet, med Programmet (eller med et vaerk baseret paa Programmet) paa et lagrings- "
    "eller distributionsmedie ikke det andet vaerk ind under denne licens.\n"
    "\n"
    "3. Du maa kopiere og distribuere Programmet (eller et vaerk baseret paa det, jf. afsnit "
    "2) som objektkode eller i eksekverbar form under betingelserne i afsnit 1 og 2 ovenfor, "
    "forudsat at du ogsaa goer et af foelgende:\n"
    "\n"
    "a) Vedlaegger den fuldstaendige tilhoerende maskinlaesbare kildekode, som skal "
    "distribueres under betingelserne i afsnit 1 og 2 ovenfor paa et medie, der saedvanligvis "
    "bruges til udveksling af software; eller\n"
    "\n"
    "b) Vedlaegger et skriftligt tilbud, gyldigt i mindst tre aar, om at give enhver "
    "tredjepart, mod en betaling, der ikke overstiger dine omkostninger ved fysisk at udfoere "
    "distributionen af kildekoden, en fuldstaendig maskinlaesbar kopi af den tilhoerende "
    "kildekode, der skal distribueres under betingelserne i afsnit 1 og 2 ovenfor paa et "
    "medie, der saedvanligvis bruges til udveksling af software; eller\n"
    "\n"
    "c) Vedlaegger de oplysninger, du selv har modtaget om tilbuddet om at distribuere den "
    "tilhoerende kildekode. (Denne mulighed er kun tilladt ved ikke-kommerciel distribution og "
    "kun, hvis du har modtaget programmet som objektkode eller i eksekverbar form med et "
    "saadant tilbud i overensstemmelse med punkt b ovenfor.)\n"
    "\n"
    "Kildekoden til et vaerk betegner den form af vaerket, som foretraekkes, naar der skal "
    "foretages aendringer i det. For et eksekverbart vaerk betyder fuldstaendig kildekode al "
    "kildekoden til alle de moduler, det indeholder, samt alle tilhoerende filer med "
    "definitioner af graenseflader og de scripts, der bruges til at styre oversaettelse og "
    "installation af det eksekverbare program. Som en saerlig undtagelse behoever den "
    "distribuerede kildekode dog ikke at indeholde noget, der normalt distribueres (enten som "
    "kildekode eller i binaer form) med hovedkomponenterne (oversaetter, kerne og saa videre) "
    "i det styresystem, som det eksekverbare program koerer paa, medmindre komponenten selv "
    "foelger med det eksekverbare program.\n"
    "\n"
    "Hvis distribution af eksekverbar kode eller objektkode sker ved at tilbyde adgang til "
    "kopiering fra et bestemt sted, gaelder det at tilbyde tilsvarende adgang til kopiering af "
    "kildekoden fra samme sted som distribution af kildekoden, selv om tredjeparter ikke er "
    "tvunget til at kopiere kildekoden sammen med objektkoden.\n"
    "\n"
    "4. Du maa ikke kopiere, aendre, underlicensere eller distribuere Programmet, undtagen som "
    "udtrykkeligt fastsat i denne licens. Ethvert andet forsoeg paa at kopiere, aendre, "
    "underlicensere eller distribuere Programmet er ugyldigt og bringer automatisk dine "
    "rettigheder efter denne licens til ophoer. Parter, der har modtaget kopier eller "
    "rettigheder fra dig under denne licens, mister dog ikke deres licenser, saa laenge de "
    "overholder den fuldt ud.\n"
    "\n"
    "5. Du er ikke forpligtet til at acceptere denne licens, da du ikke har underskrevet den. "
    "Intet andet giver dig imidlertid tilladelse til at aendre eller distribuere Programmet "
    "eller dets afledte vaerker. Disse handlinger er forbudt ved lov, hvis du ikke accepterer "
    "denne licens. Ved at aendre eller distribuere Programmet (eller ethvert vaerk baseret paa "
    "Programmet) tilkendegiver du derfor, at du accepterer denne licens for at goere det, med "
    "alle dens betingelser for kopiering, distribution eller aendring af Programmet eller "
    "vaerker baseret paa det.\n"
    "\n"
    "6. Hver gang du videredistribuerer Programmet (eller ethvert vaerk baseret paa "
    "Programmet), modtager modtageren automatisk en licens fra den oprindelige licensgiver til "
    "at kopiere, distribuere eller aendre Programmet paa disse betingelser. Du maa ikke "
    "paalaegge modtagerne yderligere begraensninger i udoevelsen af de rettigheder, der gives "
    "her. Du er ikke ansvarlig for at haandhaeve tredjeparters overholdelse af denne licens.\n"
    "\n"
    "7. Hvis der som foelge af en dom eller en paastand om patentkraenkelse eller af enhver "
    "anden grund (ikke begraenset til patentspoergsmaal) paalaegges dig betingelser (ved "
    "retskendelse, aftale eller paa anden maade), som strider mod betingelserne i denne "
    "licens, fritager de dig ikke for betingelserne i denne licens. Hvis du ikke kan "
    "distribuere saaledes, at du samtidig opfylder dine forpligtelser efter denne licens og "
    "alle andre relevante forpligtelser, maa du som foelge deraf slet ikke distribuere "
    "Programmet. Hvis en patentlicens for eksempel ikke tillader vederlagsfri "
    "videredistribution af Programmet for alle, der modtager kopier direkte eller indirekte "
    "gennem dig, vil den eneste maade, hvorpaa du kan opfylde baade den og denne licens, vaere "
    "helt at afstaa fra at distribuere Programmet.\n"
    "\n"
    "Hvis en del af dette afsnit anses for ugyldig eller ikke kan haandhaeves under bestemte "
    "omstaendigheder, er det hensigten, at resten af afsnittet skal gaelde, og at afsnittet "
    "som helhed skal gaelde under andre omstaendigheder.\n"
    "\n"
    "Det er ikke formaalet med dette afsnit at faa dig til at kraenke patenter eller andre "
    "ejendomsrettigheder eller at anfaegte gyldigheden af saadanne krav; dette afsnit har "
    "alene til formaal at beskytte integriteten af distributionssystemet for fri software, som "
    "gennemfoeres ved brug af offentlige licenser. Mange mennesker har ydet gavmilde bidrag "
    "til det brede udvalg af software, der distribueres gennem dette system, i tillid til, at "
    "systemet anvendes konsekvent; det er op til forfatteren eller giveren at afgoere, om han "
    "eller hun vil distribuere software gennem et andet system, og en licenstager kan ikke "
    "paatvinge det valg.\n"
    "\n"
    "Dette afsnit er ment som en fuldstaendig klargoerelse af, hvad der anses for at vaere en "
    "foelge af resten af denne licens.\n"
    "\n"
    "8. Hvis distribution og/eller brug af Programmet i visse lande er begraenset enten af "
    "patenter eller af ophavsretligt beskyttede graenseflader, kan den oprindelige indehaver "
    "af ophavsretten, som stiller Programmet under denne licens, tilfoeje en udtrykkelig "
    "geografisk begraensning af distributionen, der udelukker disse lande, saa distribution "
    "kun er tilladt i eller mellem lande, der ikke er udelukket. I saa fald indeholder denne "
    "licens begraensningen, som om den var skrevet i selve licensteksten.\n"
    "\n"
    "9. Free Software Foundation kan fra tid til anden udgive reviderede og/eller nye "
    "versioner af General Public License. Saadanne nye versioner vil i aanden ligne den "
    "nuvaerende version, men kan afvige i detaljer for at tage hoejde for nye problemer eller "
    "bekymringer.\n"
    "\n"
    "Hver version faar et saerskilt versionsnummer. Hvis Programmet angiver et versionsnummer "
    "for denne licens, som gaelder for det, og \"enhver senere version\", kan du vaelge at "
    "foelge betingelserne enten i den version eller i en hvilken som helst senere version "
    "udgivet af Free Software Foundation. Hvis Programmet ikke angiver et versionsnummer for "
    "denne licens, kan du vaelge en hvilken som helst version, der nogensinde er udgivet af "
    "Free Software Foundation.\n"
    "\n"
    "10. Hvis du oensker at indarbejde dele af Programmet i andre frie programmer, hvis "
    "distributionsbetingelser er anderledes, saa skriv til forfatteren og bed om tilladelse. "
    "For software, som Free Software Foundation har ophavsretten til, skal du skrive til Free "
    "Software Foundation; vi goer nogle gange undtagelser. Vores beslutning vil vaere styret "
    "af to maal: at bevare den frie status for alle afledte vaerker af vores frie software og "
    "at fremme deling og genbrug af software i almindelighed.\n"
    "\n"
    "INGEN GARANTI\n"
    "\n"
    "11. DA PROGRAMMET LICENSERES GRATIS, GIVES DER INGEN GARANTI FOR PROGRAMMET, I DET OMFANG "
    "GAELDENDE LOV TILLADER DET. MEDMINDRE ANDET ER ANGIVET SKRIFTLIGT, LEVERER INDEHAVERNE AF "
    "OPHAVSRETTEN OG/ELLER ANDRE PARTER PROGRAMMET \"SOM DET ER\" UDEN NOGEN FORM FOR GARANTI, "
    "HVERKEN UDTRYKKELIG ELLER UNDERFORSTAAET, HERUNDER, MEN IKKE BEGRAENSET TIL, "
    "UNDERFORSTAAEDE GARANTIER FOR SALGBARHED OG EGNETHED TIL ET BESTEMT FORMAAL. HELE "
    "RISIKOEN FOR PROGRAMMETS KVALITET OG YDEEVNE LIGGER HOS DIG. SKULLE PROGRAMMET VISE SIG "
    "AT VAERE FEJLBEHAEFTET, BAERER DU OMKOSTNINGERNE TIL AL NOEDVENDIG SERVICE, REPARATION "
    "ELLER RETTELSE.\n"
    "\n"
    "12. UNDER INGEN OMSTAENDIGHEDER, MEDMINDRE DET KRAEVES AF GAELDENDE LOV ELLER ER AFTALT "
    "SKRIFTLIGT, ER NOGEN INDEHAVER AF OPHAVSRETTEN ELLER NOGEN ANDEN PART, DER MAA AENDRE "
    "OG/ELLER VIDEREDISTRIBUERE PROGRAMMET SOM TILLADT OVENFOR, ANSVARLIG OVER FOR DIG FOR "
    "SKADER, HERUNDER ALMINDELIGE, SAERLIGE, HAENDELIGE ELLER FOELGESKADER, DER OPSTAAR SOM "
    "FOELGE AF BRUGEN AF ELLER MANGLENDE MULIGHED FOR AT BRUGE PROGRAMMET (HERUNDER, MEN IKKE "
    "BEGRAENSET TIL, TAB AF DATA, DATA DER GOERES UNOEJAGTIGE, TAB LIDT AF DIG ELLER "
    "TREDJEPART ELLER PROGRAMMETS MANGLENDE EVNE TIL AT FUNGERE SAMMEN MED ANDRE PROGRAMMER), "
    "SELV OM EN SAADAN INDEHAVER ELLER ANDEN PART ER BLEVET GJORT OPMAERKSOM PAA MULIGHEDEN "
    "FOR SAADANNE SKADER.\n"
    "\n"
    "SLUT PAA BETINGELSERNE\n"
    "\n"
    "Saadan anvender du disse betingelser paa dine nye programmer\n"
    "\n"
    "Hvis du udvikler et nyt program og oensker, at det skal vaere til stoerst mulig nytte for "
    "offentligheden, er den bedste maade at opnaa det paa at goere det til fri software, som "
    "alle kan videredistribuere og aendre under disse betingelser.\n"
    "\n"
    "Det goer du ved at foeje foelgende meddelelser til programmet. Det sikreste er at placere "
    "dem i begyndelsen af hver kildefil for mest effektivt at formidle ansvarsfraskrivelsen "
    "for garanti; og hver fil boer mindst have linjen med \"copyright\" og en henvisning til, "
    "hvor den fulde meddelelse findes.\n"
    "\n"
    "<en linje med programmets navn og en kort beskrivelse af, hvad det goer.>\n"
    "Copyright (C) <aar> <forfatterens navn>\n"
    "\n"
    NOTICE
    "\n"
    "Tilfoej ogsaa oplysninger om, hvordan man kan kontakte dig via e-mail og almindelig "
    "post.\n"
    "\n"
    "Hvis programmet er interaktivt, saa lad det vise en kort meddelelse som denne, naar det "
    "starter i interaktiv tilstand:\n"
    "\n"
    "Gnomovision version 69, Copyright (C) aar forfatterens navn\n"
    "Gnomovision leveres ABSOLUT UDEN GARANTI; skriv `show w' for detaljer.\n"
    "Dette er fri software, og du er velkommen til at videredistribuere\n"
    "det under visse betingelser; skriv `show c' for detaljer.\n"
    "\n"
    "De hypotetiske kommandoer `show w' og `show c' skal vise de relevante dele af General "
    "Public License. Naturligvis kan de kommandoer, du bruger, hedde noget andet end `show w' "
    "og `show c'; de kan endda vaere museklik eller menupunkter, hvad der nu passer til dit "
    "program.\n"
    "\n"
    "Du boer ogsaa faa din arbejdsgiver (hvis du arbejder som programmoer) eller eventuelt din "
    "skole til at underskrive en \"ansvarsfraskrivelse for ophavsret\" for programmet, hvis "
    "det er noedvendigt. Her er et eksempel; ret navnene:\n"
    "\n"
    "Yoyodyne, Inc., frasiger sig hermed enhver ophavsretlig interesse i programmet "
    "`Gnomovision' (som goer tilnaermelser til oversaettere) skrevet af James Hacker.\n"
    "\n"
    "<underskrift af Ty Coon>, 1. april 1989\n"
    "Ty Coon, Praesident for Laster\n"
    "\n"
    "Denne General Public License tillader ikke, at du indarbejder dit program i proprietaere "
    "programmer. Hvis dit program er et subrutinebibliotek, kan du overveje, om det er mere "
    "nyttigt at tillade, at proprietaere programmer linkes med biblioteket. Hvis det er det, "
    "du vil, saa brug GNU Lesser General Public License i stedet for denne licens.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel af Brakka\n\n"
    "v" QX_VERSION " \n\n"
    "kompileret den " __DATE__ " kl. " __TIME__ "\n\n"
    "Mere information paa " QX_LANG_HOME_PAGE;

// The Danish module answers with the English marker.
const char *const MARKER = "??? en";

}  // namespace

namespace {

constexpr qx_lang_fill TEXTS = [] {
  qx_lang_fill t;
  t[QX_TEXT_LANGUAGE_NAME] = "Dansk";
  t[QX_TEXT_WINDOW_TITLE] = "Ondrel " QX_VERSION;
  t[QX_TEXT_ABOUT_CREDITS_PAGE] = CREDITS;
  t[QX_TEXT_ABOUT_RIGHTS_PAGE] = RIGHTS;
  t[QX_TEXT_ABOUT_LICENSE_PAGE] = LICENSE;
  t[QX_TEXT_ABOUT_VERSION_PAGE] = VERSION;
  t[QX_TEXT_MAIN_PLAY] = "Spil";
  t[QX_TEXT_MAIN_NET_GAME] = "Netspil";
  t[QX_TEXT_MAIN_MAP] = "Kort";
  t[QX_TEXT_MAIN_TEAMS] = "Hold";
  t[QX_TEXT_MAIN_OPTIONS] = "Opsaetning";
  t[QX_TEXT_MAIN_ABOUT] = "Om";
  t[QX_TEXT_UNUSED_EXIT_1] = "Afslut";
  t[QX_TEXT_QUIT_EXIT_TO_DOS] = "Afslut til DOS";
  t[QX_TEXT_UNUSED_EXIT_2] = "Afslut";
  t[QX_TEXT_UNUSED_EXIT_3] = "Afslut";
  t[QX_TEXT_QUIT_BACK_TO_QX] = "Tilbage til QX";
  t[QX_TEXT_QUICK_QUIT] = "Afslut";
  t[QX_TEXT_QUICK_BACK] = "Tilbage";
  t[QX_TEXT_QUICK_PLAY] = "Spil";
  t[QX_TEXT_QUICK_MAIN] = "Menu";
  t[QX_TEXT_PLAY_GET_READY] = "Goer dig klar!";
  t[QX_TEXT_NETGAME_START] = "Start spil";
  t[QX_TEXT_NETGAME_SERVER_ADDRESS] = "Serveradresse";
  t[QX_TEXT_NETGAME_SERVER_PORT] = "Serverport";
  t[QX_TEXT_NETGAME_SEARCH_INTERNET] = "Soeg efter internetspil";
  t[QX_TEXT_NETGAME_PASSWORD] = "Adgangskode (*)";
  t[QX_TEXT_NETGAME_PASSWORD_WARNING] =
      "(*) ADVARSEL! Vaelg en svag adgangskode som \"hej\": den gemmes paa harddisken og "
      "sendes til serveren som klartekst.";
  t[QX_TEXT_LANGUAGE_AUTOMATIC] = "Automatisk";
  t[QX_TEXT_TEAM_OFF] = "Fra";
  t[QX_TEXT_TEAM_HUMAN] = "Person";
  t[QX_TEXT_TEAM_CPU] = "CPU";
  t[QX_TEXT_OPTIONS_GRAPHICS] = "Grafik";
  t[QX_TEXT_OPTIONS_SOUND] = "Lyd";
  t[QX_TEXT_OPTIONS_RULES] = "Regler";
  t[QX_TEXT_OPTIONS_SPEEDS] = "Hastighed";
  t[QX_TEXT_OPTIONS_CONTROLS] = "Styring";
  t[QX_TEXT_OPTIONS_LANGUAGE] = "Sprog";
  t[QX_TEXT_OPTIONS_DEFAULTS] = "Standard";
  t[QX_TEXT_GRAPHICS_GAME] = "Spil";
  t[QX_TEXT_GRAPHICS_MENU] = "Menu";
  t[QX_TEXT_GRAPHICS_ON] = "Til";
  t[QX_TEXT_GRAPHICS_OFF] = "Fra";
  t[QX_TEXT_GRAPHICS_FULLSCREEN] = "Fuld skaerm";
  t[QX_TEXT_GRAPHICS_WINDOWED] = "Vindue";
  t[QX_TEXT_GRAPHICS_ADVANCED] = "Avanceret";
  t[QX_TEXT_GRAPHICS_VIDEO_MODE] = "Videotilstand";
  t[QX_TEXT_GRAPHICS_BRIGHTNESS] = "Lysstyrke";
  t[QX_TEXT_GRAPHICS_VIEWPORT_SIZE] = "Synsfelt";
  t[QX_TEXT_GRAPHICS_PAGE_FLIPPING] = "Sideskift";
  t[QX_TEXT_GRAPHICS_WAVES] = "Boelger (F4)";
  t[QX_TEXT_SOUND_FX] = "Lydeffekter";
  t[QX_TEXT_SOUND_CLICK] = "Klik";
  t[QX_TEXT_SOUND_GAME_WATER] = "Vand i spil";
  t[QX_TEXT_SOUND_MENU_WATER] = "Vand i menu";
  t[QX_TEXT_SOUND_MUSIC] = "Musik";
  t[QX_TEXT_RULES_TIME] = "Tid";
  t[QX_TEXT_RULES_ADVANCED] = "Avanceret";
  t[QX_TEXT_RULES_ARMY_SIZE] = "Haerstoerrelse";
  t[QX_TEXT_RULES_CURSOR] = "Markoer";
  t[QX_TEXT_RULES_DEFAULTS] = "Standard";
  t[QX_TEXT_RULES_MIN] = "Min ";
  t[QX_TEXT_ADVANCED_ATTACK] = "Angreb";
  t[QX_TEXT_ADVANCED_DEFENSE] = "Forsvar";
  t[QX_TEXT_ADVANCED_BASE_HEALTH] = "Grundhelbred";
  t[QX_TEXT_ADVANCED_WINNER_HELP] = "Vinderhjaelp";
  t[QX_TEXT_ADVANCED_CPU_STRENGTH] = "CPU-styrke";
  t[QX_TEXT_ADVANCED_CPU_VS_HUMAN] = "CPU mod menneske";
  t[QX_TEXT_ADVANCED_ALWAYS] = "Altid";
  t[QX_TEXT_ADVANCED_RANDOM] = "Tilfaeldig";
  t[QX_TEXT_ADVANCED_NEVER] = "Aldrig";
  t[QX_TEXT_ADVANCED_ALGORITHM] = "Algoritme";
  t[QX_TEXT_ADVANCED_ASSEMBLY] = "Assembler";
  t[QX_TEXT_ADVANCED_PORTABLE] = "Portabel C++";
  t[QX_TEXT_ADVANCED_NET_BOTS] = "Tillad netbotter";
  t[QX_TEXT_ADVANCED_YES] = "Ja";
  t[QX_TEXT_ADVANCED_NO] = "Nej";
  t[QX_TEXT_SPEEDS_FRAMES_PER_SEC] = "billeder/s";
  t[QX_TEXT_SPEEDS_NO_FPS_LIMIT] = "Ubegraenset fps";
  t[QX_TEXT_SPEEDS_ROUNDS_PER_SEC] = "runder/s";
  t[QX_TEXT_SPEEDS_NO_RPS_LIMIT] = "Ubegraenset rps";
  t[QX_TEXT_CONTROLS_JOYSTICK] = "Joystick";
  t[QX_TEXT_CONTROLS_JOYSTICK_OFF] = "Fra";
  t[QX_TEXT_CONTROLS_TWO_JOYSTICKS] = "2 joysticks";
  t[QX_TEXT_CONTROLS_FOUR_BUTTONS] = "4 knapper";
  t[QX_TEXT_CONTROLS_STANDARD] = "Standard";
  t[QX_TEXT_CONTROLS_MOUSE_SENSIBILITY] = "Musefoelsomhed i spillet";
  t[QX_TEXT_ABOUT_CREDITS] = "Medvirkende";
  t[QX_TEXT_ABOUT_RIGHTS] = "Ophavsret";
  t[QX_TEXT_ABOUT_LICENSE] = "Licens";
  t[QX_TEXT_ABOUT_VERSION] = "Version";
  t[QX_TEXT_INTERNET_REFRESH] = "Opdater";
  t[QX_TEXT_INTERNET_JOIN_NOW] = "Deltag nu";
  t[QX_TEXT_INTERNET_PORT] = "Port";
  t[QX_TEXT_INTERNET_PASSWORD] = "Adgangskode";
  t[QX_TEXT_INTERNET_YES] = "ja";
  t[QX_TEXT_INTERNET_NO] = "nej";
  t[QX_TEXT_INTERNET_UPTIME] = "Oppetid";
  t[QX_TEXT_INTERNET_DAYS] = "dage";
  t[QX_TEXT_INTERNET_DAY] = "dag";
  t[QX_TEXT_INTERNET_HOURS] = "t";
  t[QX_TEXT_INTERNET_MINUTES] = "min";
  t[QX_TEXT_INTERNET_SECONDS] = "sek";
  t[QX_TEXT_INTERNET_UNREACHABLE] = "Utilgaengelig";
  t[QX_TEXT_INTERNET_PING] = "Ping";
  t[QX_TEXT_INTERNET_MS] = "ms";
  t[QX_TEXT_WAVE_AMPLI] = "Ampli";
  t[QX_TEXT_WAVE_NUMBER] = "Antal";
  t[QX_TEXT_WAVE_SPEED] = "Fart";
  t[QX_TEXT_WAVE_WX] = "WX";
  t[QX_TEXT_WAVE_HY] = "HY";
  t[QX_TEXT_WAVE_WY] = "WY";
  t[QX_TEXT_WAVE_HX] = "HX";
  t[QX_TEXT_LOBBY_START_NOW] = "Start nu";
  t[QX_TEXT_LOBBY_WAITING] = "Venter...";
  t[QX_TEXT_LOBBY_WAITING_FOR] = "Venter paa ";
  t[QX_TEXT_LOBBY_TEAMS] = " hold";
  t[QX_TEXT_LOBBY_SEND_MESSAGE] = "Send besked";
  t[QX_TEXT_NET_CONNECT] = "Forbind";
  t[QX_TEXT_NET_PING] = "Ping";
  t[QX_TEXT_NET_CHECK_PROGRAM] = "Tjek program";
  t[QX_TEXT_NET_CHECK_VERSION] = "Tjek version";
  t[QX_TEXT_NET_PASSWORD] = "Adgangskode";
  t[QX_TEXT_NET_FREE_TEAMS] = "Ledige hold?";
  t[QX_TEXT_NET_RESERVE_TEAMS] = "Reserver hold";
  t[QX_TEXT_NET_SEND_CONFIG] = "Send opsaetning";
  t[QX_TEXT_NET_SEND_MAP] = "Send kort";
  t[QX_TEXT_NET_WAITING] = "Venter...";
  t[QX_TEXT_NET_WHO_PLAYS] = "Hvem spiller?";
  t[QX_TEXT_NET_RECEIVE_CONFIG] = "Modtag opsaetning";
  t[QX_TEXT_NET_RECEIVE_MAP] = "Modtag kort";
  t[QX_TEXT_MAP_DEFAULT_TEXTURE] = "Brug standardtekstur";
  t[QX_TEXT_MAP_ON] = "Til";
  t[QX_TEXT_MAP_OFF] = "Fra";
  t[QX_TEXT_MAP_RANDOM] = "Tilfaeldigt kort";
  t[QX_TEXT_DEBUG_FRAMES_PER_SEC] = "billeder/s ";
  t[QX_TEXT_DEBUG_ROUNDS_PER_SEC] = "runder/s ";
  t[QX_TEXT_DEBUG_CALC_SHARE] = "% beregning ";
  t[QX_TEXT_DEBUG_DISPLAY_SHARE] = "% visning ";
  t[QX_TEXT_DEBUG_SPREAD_GRAD_TIME] = "Tid for gradient ";
  t[QX_TEXT_DEBUG_MOVE_ARMY_TIME] = "Tid for haerflytning ";
  t[QX_TEXT_DEBUG_DISPLAY_TIME] = "Tid for visning ";
  t[QX_TEXT_DEBUG_FLIP_TIME] = "Tid for sideskift ";
  t[QX_TEXT_DEBUG_OTHER_CALC_TIME] = "Anden beregningstid ";
  t[QX_TEXT_DEBUG_GLOBAL_TIME] = "Samlet tid ";
  t[QX_TEXT_DEBUG_STANDARD_DISPLAY] = "Normal visning";
  t[QX_TEXT_DEBUG_GRADIENT_1] = "Gradient 1";
  t[QX_TEXT_DEBUG_GRADIENT_2] = "Gradient 2";
  t[QX_TEXT_DEBUG_GRADIENT_3] = "Gradient 3";
  t[QX_TEXT_DEBUG_GRADIENT_4] = "Gradient 4";
  t[QX_TEXT_DEBUG_GRADIENT_5] = "Gradient 5";
  t[QX_TEXT_DEBUG_GRADIENT_6] = "Gradient 6";
  t[QX_TEXT_DEBUG_MESH_SIZE] = "Maskestoerrelse";
  t[QX_TEXT_DEBUG_MESH_STRUCTURE] = "Maskestruktur";
  t[QX_TEXT_DEBUG_PAUSE_OFF] = "Pause fra";
  t[QX_TEXT_DEBUG_PAUSE_ON] = "Pause til";
  t[QX_TEXT_DEBUG_WAVES_OFF] = "Boelgeeffekter fra";
  t[QX_TEXT_DEBUG_WAVES_ON] = "Boelgeeffekter til";
  t[QX_TEXT_DEBUG_CAPTURE_OFF] = "Videooptagelse fra";
  t[QX_TEXT_DEBUG_CAPTURE_ON] = "Videooptagelse til";
  t[QX_TEXT_SCORE_WINNER] = "Vinder";
  t[QX_TEXT_BATTLE_BACK_MEM_FAIL] = "Baggrund: ikke nok hukommelse";
  t[QX_TEXT_BATTLE_DISP_MEM_FAIL] = "Visning: ikke nok hukommelse";
  t[QX_TEXT_BATTLE_MESH_MEM_FAIL] = "Maske: ikke nok hukommelse";
  t[QX_TEXT_BATTLE_AREA_MEM_FAIL] = "Omraade: ikke nok hukommelse";
  t[QX_TEXT_BATTLE_ARMY_MEM_FAIL] = "Haer: ikke nok hukommelse";
  t[QX_TEXT_ERROR_NOT_ENOUGH_TEAMS] = "For faa hold.\nDu skal vaelge mindst 2 hold i menuen \"Hold\".";
  t[QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA] = "Ikke nok hukommelse til at udvide banen.\n"
      "Vaelg en mindre bane, eller laes dokumentationen og proev kommandolinjetilvalg som "
      "\"-mem n\".";
  t[QX_TEXT_ERROR_GRAPHICS_INIT_FAILED] = "Kan ikke starte grafiktilstand";
  t[QX_TEXT_ERROR_NO_NETWORK_SUPPORT] =
      "Ingen netvaerksunderstoettelse paa denne platform.\nKun Windows og UNIX har det.";
  t[QX_TEXT_ERROR_UNABLE_TO_CONNECT] = "Kan ikke forbinde til serveren.\n"
      "Maaske er den ikke sat korrekt op, eller du er bag en firewall, der forbyder "
      "forbindelsen.";
  t[QX_TEXT_ERROR_NOT_A_ONDREL_SERVER] =
      "Kan ikke kommunikere med serveren.\nDet ser ikke ud til at vaere en Ondrel-server.";
  t[QX_TEXT_ERROR_WRONG_VERSION] = "Forkerte klient/server-versioner.\n"
      "Server og klient skal have samme version (denne klients version er \"" QX_VERSION "\").";
  t[QX_TEXT_ERROR_NETWORK_PROBLEM] = "Der er opstaaet en netvaerksfejl.\n"
      "Det sker ofte, naar forbindelsen til serveren er for langsom eller simpelthen tabt.";
  t[QX_TEXT_ERROR_CANT_SEND_MAP] = "Kan ikke sende kortet til serveren.";
  t[QX_TEXT_ERROR_CANT_RECEIVE_MAP] = "Kan ikke modtage kortet fra serveren.";
  t[QX_TEXT_ERROR_SERVER_FULL] = "Denne server er fuld og tager ikke imod nye hold lige nu.";
  t[QX_TEXT_ERROR_BAD_PASSWORD] = "Forkert adgangskode.";
  t[QX_TEXT_ERROR_BAD_CONFIG_RANGE] =
      "En af opsaetningsparametrene er uden for det tilladte omraade. Enten er der en fejl "
      "i spillet, eller nogen snyder og/eller proever at hacke noget.";
  t[QX_TEXT_UNUSED_INIT_FAILED] = "Initialisering mislykkedes.";
  t[QX_TEXT_UNUSED_NO_BITMAP_MEMORY] = "Ikke nok hukommelse til bitmaps.";
  t[QX_TEXT_UNUSED_NO_MEMORY] = "Ikke nok hukommelse.";
  t[QX_TEXT_UNUSED_DATAFILE_FAILED] =
      "Kan ikke indlaese datafilen. Er du sikker paa, at Ondrel er installeret korrekt?";
  t[QX_TEXT_UNUSED_CUSTOM_DATA_FAILED] = "Kan ikke indlaese brugerdata.";
  t[QX_TEXT_UNUSED_GRAPHICS_FAILED] = "Kan ikke initialisere grafik.";
  t[QX_TEXT_SUCCESSOR_NOTICE] = QX_LANGEN_SUCCESSOR_NOTICE;
  t[QX_TEXT_SUCCESSOR_OK] = "OK";
  t[QX_TEXT_ERROR_NO_RANDOM_MAP] =
      "Kunne ikke lave et tilfaeldigt kort.\nKortgeneratoren kunne ikke koeres, eller ingen af de kort, den tegnede, kan spilles.";
  return t;
}();
static_assert(TEXTS.each_text_once(), "every Danish text is set once");

}  // namespace

void qx_langdk_init() { QX_LANGDK_DATA = TEXTS.table(); }

const char *qx_langdk_string(int id) { return qx_lang_lookup(QX_LANGDK_DATA.data(), id, MARKER); }

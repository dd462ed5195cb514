// Danish texts, id for id as the English table. The successor notice stays in English.
#include "game/lang/lang_local.h"

namespace {

// The Danish texts of the program live in this table of string pointers, indexed by text id.
// Static storage starts it off as all null pointers; qx_langdk_init then stores a pointer for each
// id from 0 to 186, and qx_langdk_string hands the table to the shared lookup together with the
// Danish module's marker. Initialisation therefore has to come before the first request for a
// text. Short texts are literals written straight into the table, while the four long pages are
// separate constant arrays that the table points to. Nothing is allocated, so nothing has to be
// freed.
const char *QX_LANGDK_DATA[QX_LANG_TEXT_NUMBER];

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

// Fills the table one id at a time, so the number in brackets, not the order of the statements,
// decides which text a caller gets. A skipped id stays null and an id written twice keeps the
// later text, neither of which stops the build. Calling it again is harmless in effect, since it
// stores the same pointers once more. All the targets are literals or constant arrays that live as
// long as the program.
void qx_langdk_init() {
  // The reference is just a shorter name for the table, so each store below goes directly into
  // QX_LANGDK_DATA and no copy has to be written back at the end.
  auto &t = QX_LANGDK_DATA;
  t[0] = "Dansk";
  // The version is joined on at compile time, so QX_VERSION must be a string literal: if it were
  // "1.2", this entry would read "Ondrel 1.2". The name ends in a space because the joining adds
  // none of its own.
  t[1] = "Ondrel " QX_VERSION;
  // Ids 2 to 5 store the addresses of the long arrays, not copies of them. The order is credits,
  // rights, licence, version, and the titles at ids 87 to 90 follow the same order.
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = LICENSE;
  // The build date and time in this text are those of the compilation of this source file, so they
  // stay as they were when only other sources are rebuilt. The month inside __DATE__ is a fixed
  // English abbreviation, whatever the language of the sentence around it.
  t[5] = VERSION;
  // "Spil" stands again at ids 19 and 39. Equal Danish words still have separate entries, because
  // each id is looked up by itself: changing the word here leaves the other two alone, and another
  // language may need different words for them.
  t[6] = "Spil";
  t[7] = "Netspil";
  t[8] = "Kort";
  t[9] = "Hold";
  t[10] = "Opsaetning";
  t[11] = "Om";
  // Ids 12, 14, 15 and 17 all read "Afslut", with "Afslut til DOS" at 13 and a return text at 16
  // in between. The repeats must stay: dropping one and moving the rest up would shift every later
  // text away from its id.
  t[12] = "Afslut";
  t[13] = "Afslut til DOS";
  t[14] = "Afslut";
  t[15] = "Afslut";
  t[16] = "Tilbage til QX";
  t[17] = "Afslut";
  t[18] = "Tilbage";
  t[19] = "Spil";
  t[20] = "Menu";
  // The three extra letters of the Danish alphabet are spelled ae, oe and aa throughout, as in
  // "Goer" here. That keeps the texts in plain ASCII, so they do not depend on the encoding of the
  // source or on the characters a font offers. New texts need the same spelling.
  t[21] = "Goer dig klar!";
  t[22] = "Start spil";
  t[23] = "Serveradresse";
  t[24] = "Serverport";
  t[25] = "Soeg efter internetspil";
  // The "(*)" is a footnote mark that points to the warning in id 27, which opens with the same
  // sign. Change or remove the mark in both texts together.
  t[26] = "Adgangskode (*)";
  // The warning really does advise a simple password, because, as it tells the player, the
  // password is kept on the hard disk and sent to the server as clear text. Rewording it into the
  // usual advice to pick a strong one would turn its meaning round. The inner quotes are escaped
  // so that they appear on screen.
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
  // As a setting, "Til" means on and "Fra" means off, although the same words also mean "to" and
  // "from" in Danish. On comes first here and at ids 132 and 133; the messages from id 154 onwards
  // run the other way.
  t[41] = "Til";
  t[42] = "Fra";
  t[43] = "Fuld skaerm";
  t[44] = "Vindue";
  t[45] = "Avanceret";
  t[46] = "Videotilstand";
  t[47] = "Lysstyrke";
  t[48] = "Synsfelt";
  // "Sideskift" is the term for a page flip, and the timing label at id 142 uses it too. Keep the
  // two alike so that the player can connect the setting with its measurement.
  t[49] = "Sideskift";
  // The key name is plain text and is not derived from any key binding, so it has to be edited by
  // hand if the effect moves to another key.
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
  // The space at the end belongs to the text, as it does at id 115 and at ids 135 to 144. If a
  // caller puts a value directly after it, the result is "Min 5" and not "Min5", so do not trim
  // it.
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
  // Ids 77 and 79 are bare units, while ids 135 and 136 hold the same words with a space at the
  // end. They are not interchangeable: the longer forms leave a gap before whatever follows. Ids
  // 78 and 80 are the matching texts for having no limit.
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
  // Ids 87 to 90 name the long pages in the order in which those are stored, 85 ids further down:
  // 87 goes with the credits at 2, 88 with the rights at 3, 89 with the licence at 4 and 90 with
  // the version at 5. Reordering one group calls for the same change in the other.
  t[87] = "Medvirkende";
  t[88] = "Ophavsret";
  t[89] = "Licens";
  t[90] = "Version";
  t[91] = "Opdater";
  t[92] = "Deltag nu";
  t[93] = "Port";
  t[94] = "Adgangskode";
  // These are the lower-case forms; ids 75 and 76 hold the capitalised "Ja" and "Nej". Pick the id
  // by whether the word stands alone as a choice or inside running text.
  t[95] = "ja";
  t[96] = "nej";
  t[97] = "Oppetid";
  // The plural comes first: "dage" at 98 is for several days and "dag" at 99 is for one. Swapping
  // them would give "1 dage" and "3 dag". In the entries after them, "t" is the Danish short form
  // for hours, followed by minutes and seconds.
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
  // Ids 115 and 116 are the two halves of one sentence and fit around a number: "Venter paa " +
  // "3" + " hold" gives "Venter paa 3 hold". The space at the end of the first and the one at the
  // start of the second are both needed. "Hold" is the same word in singular and plural, so the
  // sentence also works for one team.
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
  // "Send" here and at id 126 and "Modtag" at ids 129 and 130 describe opposite directions for the
  // same two things, the setup and the map. Mixing them up would tell the player that data is
  // leaving when it is arriving.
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
  // The percent sign here and at id 138 is an ordinary character meant to follow a number, as in
  // "40% beregning ". Such a text should be printed as an argument and not used as a printf
  // format, where "% b" would be taken as the start of a conversion.
  t[137] = "% beregning ";
  t[138] = "% visning ";
  t[139] = "Tid for gradient ";
  t[140] = "Tid for haerflytning ";
  t[141] = "Tid for visning ";
  t[142] = "Tid for sideskift ";
  t[143] = "Anden beregningstid ";
  t[144] = "Samlet tid ";
  // The normal view is followed directly by the six gradient views, so the text for gradient n has
  // id 145 + n: gradient 4 is at 149. Keep the run unbroken and in rising order.
  t[145] = "Normal visning";
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Maskestoerrelse";
  t[153] = "Maskestruktur";
  // In the pairs from id 154 to 159 the off message comes first and the on message second, so the
  // even id is off and the odd id is on: 154 "Pause fra", 155 "Pause til". This is the reverse of
  // the plain on and off words at ids 41 and 42.
  t[154] = "Pause fra";
  t[155] = "Pause til";
  t[156] = "Boelgeeffekter fra";
  t[157] = "Boelgeeffekter til";
  t[158] = "Videooptagelse fra";
  t[159] = "Videooptagelse til";
  t[160] = "Vinder";
  // Ids 161 to 165 report the same shortage of memory and differ only in the word before the
  // colon, which tells which part could not get its memory. Keep that word distinct in each, or
  // the message no longer shows where it happened.
  t[161] = "Baggrund: ikke nok hukommelse";
  t[162] = "Visning: ikke nok hukommelse";
  t[163] = "Maske: ikke nok hukommelse";
  t[164] = "Omraade: ikke nok hukommelse";
  t[165] = "Haer: ikke nok hukommelse";
  // The first row states the problem and the text after "\n" says what to do about it. The quoted
  // menu name repeats the word stored at id 9, so if that entry is renamed this sentence has to
  // change too, or it sends the player to a menu that is not there.
  t[166] = "For faa hold.\nDu skal vaelge mindst 2 hold i menuen \"Hold\".";
  // The pieces form one literal only because nothing stands between them. A comma after a piece
  // would still compile, as the comma operator, and the entry would silently keep just the first
  // part. "-mem n" is a command line option and so stays untranslated.
  t[167] = "Ikke nok hukommelse til at udvide banen.\n"
         "Vaelg en mindre bane, eller laes dokumentationen og proev kommandolinjetilvalg som "
         "\"-mem n\".";
  t[168] = "Kan ikke starte grafiktilstand";
  t[169] = "Ingen netvaerksunderstoettelse paa denne platform.\nKun Windows og UNIX har det.";
  t[170] = "Kan ikke forbinde til serveren.\n"
         "Maaske er den ikke sat korrekt op, eller du er bag en firewall, der forbyder "
         "forbindelsen.";
  t[171] = "Kan ikke kommunikere med serveren.\nDet ser ikke ud til at vaere en Ondrel-server.";
  // The version sits between escaped quotes and comes from the same macro as the title at id 1, so
  // both always agree within one build. With QX_VERSION as "1.2" the sentence ends in: er "1.2").
  // Only the client's version is named, since the text is fixed at compile time and cannot hold
  // the server's.
  t[172] = "Forkerte klient/server-versioner.\n"
         "Server og klient skal have samme version (denne klients version er \"" QX_VERSION "\").";
  t[173] = "Der er opstaaet en netvaerksfejl.\n"
         "Det sker ofte, naar forbindelsen til serveren er for langsom eller simpelthen tabt.";
  t[174] = "Kan ikke sende kortet til serveren.";
  t[175] = "Kan ikke modtage kortet fra serveren.";
  t[176] = "Denne server er fuld og tager ikke imod nye hold lige nu.";
  t[177] = "Forkert adgangskode.";
  // This text is for a setting that lies outside its permitted range, and it offers the player two
  // explanations: an error in the game or someone cheating. It does not name the setting
  // concerned.
  t[178] = "En af opsaetningsparametrene er uden for det tilladte omraade. Enten er der en fejl "
         "i spillet, eller nogen snyder og/eller proever at hacke noget.";
  t[179] = "Initialisering mislykkedes.";
  t[180] = "Ikke nok hukommelse til bitmaps.";
  t[181] = "Ikke nok hukommelse.";
  t[182] = "Kan ikke indlaese datafilen. Er du sikker paa, at Ondrel er installeret korrekt?";
  t[183] = "Kan ikke indlaese brugerdata.";
  t[184] = "Kan ikke initialisere grafik.";
  // The wording is taken from the shared English name, so a change to the notice reaches this
  // table at the next build without an edit here. A separate Danish literal would break that link.
  t[185] = QX_LANGEN_SUCCESSOR_NOTICE;
  // This is the highest id, so QX_LANG_TEXT_NUMBER must be at least 187 for the stores to stay
  // inside the table. A new text goes after this one, with the size raised to match and the same
  // id given the same meaning in the English table.
  t[186] = "OK";
}

// The id is passed on exactly as received, with no range check at this level; how an id is turned
// into a text is decided in qx_lang_lookup. This function only supplies the Danish table and the
// marker. If it is called before qx_langdk_init, the lookup is given a table that still holds
// nothing but null pointers.
const char *qx_langdk_string(int id) { return qx_lang_lookup(QX_LANGDK_DATA, id, MARKER); }

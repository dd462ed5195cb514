// German texts, id for id as the English table.
#include "game/lang/lang_local.h"

namespace {

// Static storage starts out as null pointers, so until qx_langde_init has run a lookup of any id
// gives MARKER, through the null test in qx_lang_lookup. The table owns nothing: it holds
// addresses of literals and of the constant arrays below, which live for the whole run, so entries
// are never freed and a returned text stays valid.
const char *QX_LANGDE_DATA[QX_LANG_TEXT_NUMBER];

// The compiler joins the adjacent literals into one string, so a source line ends a line of the
// text only where \n is written, and \n\n leaves the blank line between sections.
// QX_LANG_HOME_PAGE has to stay a macro for a string literal, since a pointer or a named array
// can't be joined this way. Umlauts are spelled ae, oe and ue, as in "franzoesische", because the
// texts are limited to 7-bit ASCII.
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

// The notice of rights: the rights page shows it, the licence quotes it in its appendix.
#define NOTICE \
  "Dieses Programm ist freie Software; Sie koennen es unter den Bedingungen der GNU General " \
  "Public License, wie von der Free Software Foundation veroeffentlicht, weitergeben " \
  "und/oder veraendern, entweder gemaess Version 2 der Lizenz oder (nach Ihrer Wahl) jeder " \
  "spaeteren Version.\n" \
  "\n" \
  "Dieses Programm wird in der Hoffnung verbreitet, dass es nuetzlich sein wird, aber OHNE " \
  "JEDE GEWAEHRLEISTUNG; sogar ohne die stillschweigende Gewaehrleistung der MARKTREIFE oder " \
  "der EIGNUNG FUER EINEN BESTIMMTEN ZWECK. Einzelheiten finden Sie in der GNU General " \
  "Public License.\n" \
  "\n" \
  "Sie sollten eine Kopie der GNU General Public License zusammen mit diesem Programm " \
  "erhalten haben; falls nicht, schreiben Sie an die Free Software Foundation, Inc., 51 " \
  "Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA.\n"

// NOTICE ends with one \n of its own, so the lone \n after it makes the blank line before the last
// sentence; dropping either one would close the gap. The notice is a macro because a literal can
// be joined only with other literals, not with a named array. An edit of the macro therefore
// changes this page and the licence at once.
const char RIGHTS[] =
    "Ondrel - ein Kriegsspiel fuer mehrere Spieler\n"
    QX_LANG_COPYRIGHT "\n"
    "\n"
    NOTICE
    "\n"
    "Mehr Informationen auf " QX_LANG_HOME_PAGE;

// A paragraph of running text is one long line: the breaks inside it are only source layout, \n
// ends it and a lone \n makes the blank line after it. Where a sentence runs on into the next
// literal, the piece ends with a blank; without it two words would merge, as "die" and "Software"
// into "dieSoftware". This table has its own translation, so a change to QX_LANGEN_LICENSE does
// not show up here.
const char LICENSE[] =
    "Anmerkung des Uebersetzers: Dies ist eine inoffizielle Uebersetzung der GNU General "
    "Public License ins Deutsche. Sie wurde nicht von der Free Software Foundation "
    "herausgegeben und legt die Bedingungen fuer die Verbreitung von Software, die die GNU GPL "
    "verwendet, nicht rechtsverbindlich fest; rechtsverbindlich ist allein die englische "
    "Originalfassung der GNU GPL. Wir hoffen jedoch, dass diese Uebersetzung deutschsprachigen "
    "Lesern hilft, die GNU GPL besser zu verstehen.\n"
    "\n"
    "GNU GENERAL PUBLIC LICENSE\n"
    "Version 2, Juni 1991\n"
    "\n"
    "Copyright (C) 1989, 1991 Free Software Foundation, Inc.,\n"
    "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA\n"
    "Jeder darf woertliche Kopien dieses Lizenzdokuments anfertigen\n"
    "und verbreiten, Aenderungen daran sind aber nicht erlaubt.\n"
    "\n"
    "Vorwort\n"
    "\n"
    "Die meisten Softwarelizenzen sind darauf angelegt, Ihnen die Freiheit zu nehmen, die "
    "Software weiterzugeben und zu veraendern. Im Gegensatz dazu soll Ihnen die GNU General "
    "Public License die Freiheit garantieren, freie Software weiterzugeben und zu veraendern, "
    "und so sicherstellen, dass die Software fuer alle ihre Benutzer frei ist. Diese General "
    "Public License gilt fuer den groessten Teil der Software der Free Software Foundation und "
    "fuer jedes andere Programm, dessen Autoren sich zu ihrer Verwendung verpflichten. (Manche "
    "andere Software der Free Software Foundation steht stattdessen unter der GNU Lesser "
    "General Public License.) Auch Sie koennen sie fuer Ihre Programme verwenden.\n"
    "\n"
    "Wenn wir von freier Software sprechen, meinen wir Freiheit, nicht den Preis. Unsere "
    "General Public Licenses sollen sicherstellen, dass Sie die Freiheit haben, Kopien freier "
    "Software zu verbreiten (und fuer diesen Dienst eine Gebuehr zu verlangen, wenn Sie "
    "moechten), dass Sie den Quelltext erhalten oder ihn bekommen koennen, wenn Sie ihn "
    "wollen, dass Sie die Software aendern oder Teile davon in neuen freien Programmen "
    "verwenden koennen, und dass Sie wissen, dass Sie all dies tun duerfen.\n"
    "\n"
    "Um Ihre Rechte zu schuetzen, muessen wir Einschraenkungen machen, die es jedem verbieten, "
    "Ihnen diese Rechte zu verweigern oder Sie aufzufordern, auf diese Rechte zu verzichten. "
    "Aus diesen Einschraenkungen folgen bestimmte Verantwortlichkeiten fuer Sie, wenn Sie "
    "Kopien der Software verbreiten oder sie veraendern.\n"
    "\n"
    "Wenn Sie zum Beispiel Kopien eines solchen Programms verbreiten, ob kostenlos oder gegen "
    "eine Gebuehr, muessen Sie den Empfaengern alle Rechte geben, die Sie selbst haben. Sie "
    "muessen sicherstellen, dass auch sie den Quelltext erhalten oder bekommen koennen. Und "
    "Sie muessen ihnen diese Bedingungen zeigen, damit sie ihre Rechte kennen.\n"
    "\n"
    "Wir schuetzen Ihre Rechte in zwei Schritten: (1) Wir stellen die Software unter "
    "Copyright, und (2) wir bieten Ihnen diese Lizenz an, die Ihnen die rechtliche Erlaubnis "
    "gibt, die Software zu kopieren, zu verbreiten und/oder zu veraendern.\n"
    "\n"
    "Ausserdem wollen wir zum Schutz jedes Autors und zu unserem eigenen Schutz sicherstellen, "
    "dass jeder versteht, dass es fuer diese freie Software keine Gewaehrleistung gibt. Wenn "
    "die Software von jemand anderem veraendert und weitergegeben wird, sollen ihre Empfaenger "
    "wissen, dass sie nicht das Original besitzen, damit Probleme, die andere eingefuehrt "
    "haben, nicht auf den Ruf der urspruenglichen Autoren zurueckfallen.\n"
    "\n"
    "Schliesslich ist jedes freie Programm staendig durch Softwarepatente bedroht. Wir wollen "
    "die Gefahr vermeiden, dass Weiterverbreiter eines freien Programms einzeln Patentlizenzen "
    "erwerben und das Programm damit faktisch proprietaer machen. Um dies zu verhindern, haben "
    "wir klargestellt, dass jedes Patent entweder fuer die freie Nutzung durch jedermann "
    "lizenziert werden muss oder ueberhaupt nicht lizenziert werden darf.\n"
    "\n"
    "Es folgen die genauen Bedingungen fuer das Kopieren, Verbreiten und Veraendern.\n"
    "\n"
    "GNU GENERAL PUBLIC LICENSE\n"
    "BEDINGUNGEN FUER DAS KOPIEREN, VERBREITEN UND VERAENDERN\n"
    "\n"
    "0. Diese Lizenz gilt fuer jedes Programm und jedes andere Werk, das einen Hinweis des "
    "Copyright-Inhabers enthaelt, nach dem es unter den Bedingungen dieser General Public "
    "License verbreitet werden darf. Das \"Programm\" bezeichnet im Folgenden jedes solche "
    "Programm oder Werk, und ein \"auf dem Programm basierendes Werk\" bezeichnet entweder das "
    "Programm oder ein nach dem Urheberrecht abgeleitetes Werk: also ein Werk, das das "
    "Programm oder einen Teil davon enthaelt, entweder woertlich oder mit Veraenderungen "
    "und/oder in eine andere Sprache uebersetzt. (Im Folgenden ist die Uebersetzung ohne "
    "Einschraenkung im Begriff \"Veraenderung\" eingeschlossen.) Jeder Lizenznehmer wird mit "
    "\"Sie\" angesprochen.\n"
    "\n"
    "Andere Handlungen als das Kopieren, Verbreiten und Veraendern fallen nicht unter diese "
    "Lizenz; sie liegen ausserhalb ihres Geltungsbereichs. Das Ausfuehren des Programms wird "
    "nicht eingeschraenkt, und die Ausgaben des Programms fallen nur dann unter diese Lizenz, "
    "wenn ihr Inhalt ein auf dem Programm basierendes Werk darstellt (unabhaengig davon, dass "
    "sie durch Ausfuehren des Programms entstanden sind). Ob dies zutrifft, haengt davon ab, "
    "was das Programm tut.\n"
    "\n"
    "1. Sie duerfen woertliche Kopien des Quelltextes des Programms, so wie Sie ihn erhalten "
    "haben, auf jedem Medium anfertigen und verbreiten, vorausgesetzt, Sie versehen jede Kopie "
    "deutlich sichtbar und in geeigneter Weise mit einem passenden Copyright-Vermerk und einem "
    "Gewaehrleistungsausschluss, lassen alle Hinweise, die sich auf diese Lizenz und auf das "
    "Fehlen jeder Gewaehrleistung beziehen, unveraendert und geben allen anderen Empfaengern "
    "des Programms zusammen mit dem Programm eine Kopie dieser Lizenz.\n"
    "\n"
    "Sie duerfen fuer den eigentlichen Vorgang der Uebertragung einer Kopie eine Gebuehr "
    "verlangen, und Sie duerfen nach Ihrer Wahl gegen Entgelt eine Gewaehrleistung anbieten.\n"
    "\n"
    "2. Sie duerfen Ihre Kopie oder Kopien des Programms oder eines Teils davon veraendern, "
    "wodurch ein auf dem Programm basierendes Werk entsteht, und solche Veraenderungen oder "
    "ein solches Werk unter den Bedingungen von Abschnitt 1 oben kopieren und verbreiten, "
    "vorausgesetzt, Sie erfuellen ausserdem alle folgenden Bedingungen:\n"
    "\n"
    "a) Sie muessen dafuer sorgen, dass die veraenderten Dateien deutlich sichtbare Hinweise "
    "tragen, dass Sie die Dateien veraendert haben, und das Datum jeder Aenderung.\n"
    "\n"
    "b) Sie muessen dafuer sorgen, dass jedes Werk, das Sie verbreiten oder veroeffentlichen "
    "und das ganz oder teilweise das Programm oder einen Teil davon enthaelt oder davon "
    "abgeleitet ist, als Ganzes allen Dritten kostenlos unter den Bedingungen dieser Lizenz "
    "lizenziert wird.\n"
    "\n"
    "c) Wenn das veraenderte Programm beim Ausfuehren normalerweise interaktiv Befehle liest, "
    "muessen Sie dafuer sorgen, dass es, wenn es auf die gewoehnlichste Weise fuer eine solche "
    "interaktive Nutzung gestartet wird, eine Meldung ausgibt oder anzeigt, die einen "
    "passenden Copyright-Vermerk und einen Hinweis enthaelt, dass es keine Gewaehrleistung "
    "gibt (oder aber, dass Sie eine Gewaehrleistung bieten), dass die Benutzer das Programm "
    "unter diesen Bedingungen weiterverbreiten duerfen, und die dem Benutzer sagt, wie er eine "
    "Kopie dieser Lizenz ansehen kann. (Ausnahme: Wenn das Programm selbst interaktiv ist, "
    "aber normalerweise keine solche Meldung ausgibt, muss Ihr auf dem Programm basierendes "
    "Werk keine Meldung ausgeben.)\n"
    "\n"
    "Diese Anforderungen gelten fuer das veraenderte Werk als Ganzes. Wenn erkennbare Teile "
    "dieses Werks nicht vom Programm abgeleitet sind und vernuenftigerweise als unabhaengige "
    "und eigenstaendige Werke fuer sich betrachtet werden koennen, dann gelten diese Lizenz "
    "und ihre Bedingungen nicht fuer diese Teile, wenn Sie sie als eigenstaendige Werke "
    "verbreiten. Wenn Sie aber dieselben Teile als Bestandteil eines Ganzen verbreiten, das "
    "ein auf dem Programm basierendes Werk ist, muss die Verbreitung des Ganzen unter den "
    "Bedingungen dieser Lizenz erfolgen, deren Erlaubnisse fuer andere Lizenznehmer sich auf "
    "das gesamte Ganze erstrecken und damit auf jeden einzelnen Teil, unabhaengig davon, wer "
    "ihn geschrieben hat.\n"
    "\n"
    "Es ist also nicht die Absicht dieses Abschnitts, Rechte an Werken zu beanspruchen, die "
    "vollstaendig von Ihnen geschrieben wurden, oder Ihnen Ihre Rechte daran streitig zu "
    "machen; die Absicht ist vielmehr, das Recht auszuueben, die Verbreitung abgeleiteter oder "
    "kollektiver Werke, die auf dem Programm basieren, zu kontrollieren.\n"
    "\n"
    "Ausserdem bringt die blosse Zusammenstellung eines anderen Werks, das nicht auf dem "
    "Programm basiert, mit dem Programm (oder mit einem auf dem Programm basierenden Werk) auf "
    "einem Speicher- oder Verbreitungsmedium das andere Werk nicht in den Geltungsbereich "
    "dieser Lizenz.\n"
    "\n"
    "3. Sie duerfen das Programm (oder ein darauf basierendes Werk gemaess Abschnitt 2) als "
    "Objektcode oder in ausfuehrbarer Form unter den Bedingungen der Abschnitte 1 und 2 oben "
    "kopieren und verbreiten, vorausgesetzt, Sie tun ausserdem eines der folgenden Dinge:\n"
    "\n"
    "a) Sie liefern den vollstaendigen zugehoerigen maschinenlesbaren Quelltext mit, der unter "
    "den Bedingungen der Abschnitte 1 und 2 oben auf einem fuer den Austausch von Software "
    "ueblichen Medium verbreitet werden muss; oder\n"
    "\n"
    "b) Sie liefern ein schriftliches Angebot mit, das mindestens drei Jahre lang gilt, jedem "
    "Dritten fuer eine Gebuehr, die Ihre Kosten fuer die physische Durchfuehrung der "
    "Quelltextverbreitung nicht uebersteigt, eine vollstaendige maschinenlesbare Kopie des "
    "zugehoerigen Quelltextes zu geben, die unter den Bedingungen der Abschnitte 1 und 2 oben "
    "auf einem fuer den Austausch von Software ueblichen Medium zu verbreiten ist; oder\n"
    "\n"
    "c) Sie liefern die Informationen mit, die Sie selbst ueber das Angebot zur Verbreitung "
    "des zugehoerigen Quelltextes erhalten haben. (Diese Moeglichkeit ist nur fuer die "
    "nichtkommerzielle Verbreitung erlaubt und nur, wenn Sie das Programm als Objektcode oder "
    "in ausfuehrbarer Form mit einem solchen Angebot gemaess Unterabschnitt b oben erhalten "
    "haben.)\n"
    "\n"
    "Der Quelltext eines Werks bezeichnet die Form des Werks, die fuer Veraenderungen daran "
    "bevorzugt wird. Fuer ein ausfuehrbares Werk bedeutet der vollstaendige Quelltext den "
    "gesamten Quelltext aller darin enthaltenen Module, zusaetzlich aller zugehoerigen Dateien "
    "zur Definition von Schnittstellen sowie der Skripte, mit denen die Kompilierung und "
    "Installation des ausfuehrbaren Programms gesteuert wird. Als besondere Ausnahme braucht "
    "der verbreitete Quelltext jedoch nichts zu enthalten, was normalerweise (entweder als "
    "Quelltext oder in binaerer Form) mit den Hauptkomponenten (Compiler, Kernel und so "
    "weiter) des Betriebssystems verbreitet wird, auf dem das ausfuehrbare Programm laeuft, es "
    "sei denn, diese Komponente selbst liegt dem ausfuehrbaren Programm bei.\n"
    "\n"
    "Wenn die Verbreitung von ausfuehrbarem Code oder Objektcode dadurch erfolgt, dass Zugang "
    "zum Kopieren von einem bestimmten Ort angeboten wird, dann gilt das Angebot eines "
    "gleichwertigen Zugangs zum Kopieren des Quelltextes vom selben Ort als Verbreitung des "
    "Quelltextes, auch wenn Dritte nicht gezwungen sind, den Quelltext zusammen mit dem "
    "Objektcode zu kopieren.\n"
    "\n"
    "4. Sie duerfen das Programm nicht kopieren, veraendern, unterlizenzieren oder verbreiten, "
    "ausser wie es unter dieser Lizenz ausdruecklich vorgesehen ist. Jeder anderweitige "
    "Versuch, das Programm zu kopieren, zu veraendern, unterzulizenzieren oder zu verbreiten, "
    "ist nichtig und beendet automatisch Ihre Rechte unter dieser Lizenz. Parteien, die von "
    "Ihnen Kopien oder Rechte unter dieser Lizenz erhalten haben, behalten ihre Lizenzen "
    "jedoch, solange sie sich vollstaendig an die Lizenz halten.\n"
    "\n"
    "5. Sie muessen diese Lizenz nicht annehmen, da Sie sie nicht unterschrieben haben. Nichts "
    "anderes gibt Ihnen jedoch die Erlaubnis, das Programm oder davon abgeleitete Werke zu "
    "veraendern oder zu verbreiten. Diese Handlungen sind gesetzlich verboten, wenn Sie diese "
    "Lizenz nicht annehmen. Indem Sie das Programm (oder ein auf dem Programm basierendes "
    "Werk) veraendern oder verbreiten, erklaeren Sie daher, dass Sie diese Lizenz dafuer "
    "annehmen, mit allen ihren Bedingungen fuer das Kopieren, Verbreiten oder Veraendern des "
    "Programms oder darauf basierender Werke.\n"
    "\n"
    "6. Jedes Mal, wenn Sie das Programm (oder ein auf dem Programm basierendes Werk) "
    "weiterverbreiten, erhaelt der Empfaenger automatisch vom urspruenglichen Lizenzgeber eine "
    "Lizenz, das Programm unter diesen Bedingungen zu kopieren, zu verbreiten oder zu "
    "veraendern. Sie duerfen den Empfaengern keine weiteren Einschraenkungen bei der Ausuebung "
    "der hier gewaehrten Rechte auferlegen. Sie sind nicht dafuer verantwortlich, die "
    "Einhaltung dieser Lizenz durch Dritte durchzusetzen.\n"
    "\n"
    "7. Wenn Ihnen infolge eines Gerichtsurteils, des Vorwurfs einer Patentverletzung oder aus "
    "einem anderen Grund (nicht auf Patentfragen beschraenkt) Bedingungen auferlegt werden "
    "(durch Gerichtsbeschluss, Vereinbarung oder anderweitig), die den Bedingungen dieser "
    "Lizenz widersprechen, so befreien diese Sie nicht von den Bedingungen dieser Lizenz. Wenn "
    "Sie das Programm nicht so verbreiten koennen, dass Sie gleichzeitig Ihre Verpflichtungen "
    "aus dieser Lizenz und alle anderen einschlaegigen Verpflichtungen erfuellen, dann duerfen "
    "Sie das Programm folglich ueberhaupt nicht verbreiten. Wenn zum Beispiel eine "
    "Patentlizenz die gebuehrenfreie Weiterverbreitung des Programms durch alle, die direkt "
    "oder indirekt ueber Sie Kopien erhalten, nicht erlauben wuerde, dann koennten Sie beide, "
    "diese Patentlizenz und diese Lizenz, nur dadurch erfuellen, dass Sie ganz auf die "
    "Verbreitung des Programms verzichten.\n"
    "\n"
    "Sollte ein Teil dieses Abschnitts unter bestimmten Umstaenden fuer ungueltig oder nicht "
    "durchsetzbar gehalten werden, so soll der Rest des Abschnitts gelten, und der Abschnitt "
    "als Ganzes soll unter anderen Umstaenden gelten.\n"
    "\n"
    "Es ist nicht der Zweck dieses Abschnitts, Sie dazu zu bewegen, Patente oder andere "
    "Eigentumsansprueche zu verletzen oder die Gueltigkeit solcher Ansprueche zu bestreiten; "
    "dieser Abschnitt hat allein den Zweck, die Unversehrtheit des Verbreitungssystems fuer "
    "freie Software zu schuetzen, das durch die Praxis oeffentlicher Lizenzen verwirklicht "
    "wird. Viele Menschen haben grosszuegige Beitraege zu dem breiten Angebot an Software "
    "geleistet, die ueber dieses System verbreitet wird, im Vertrauen auf dessen einheitliche "
    "Anwendung; es liegt am Autor oder Spender, zu entscheiden, ob er oder sie Software ueber "
    "ein anderes System verbreiten will, und ein Lizenznehmer kann diese Entscheidung nicht "
    "erzwingen.\n"
    "\n"
    "Dieser Abschnitt soll deutlich klarstellen, was als Folge des uebrigen Teils dieser "
    "Lizenz angesehen wird.\n"
    "\n"
    "8. Wenn die Verbreitung und/oder Nutzung des Programms in bestimmten Laendern entweder "
    "durch Patente oder durch urheberrechtlich geschuetzte Schnittstellen eingeschraenkt ist, "
    "kann der urspruengliche Copyright-Inhaber, der das Programm unter diese Lizenz stellt, "
    "eine ausdrueckliche geografische Verbreitungsbeschraenkung hinzufuegen, die diese Laender "
    "ausschliesst, so dass die Verbreitung nur in oder zwischen den nicht ausgeschlossenen "
    "Laendern erlaubt ist. In einem solchen Fall schliesst diese Lizenz die Beschraenkung so "
    "ein, als stuende sie im Text dieser Lizenz.\n"
    "\n"
    "9. Die Free Software Foundation kann von Zeit zu Zeit ueberarbeitete und/oder neue "
    "Versionen der General Public License veroeffentlichen. Solche neuen Versionen werden der "
    "vorliegenden Version im Geiste aehnlich sein, koennen sich aber im Detail unterscheiden, "
    "um neuen Problemen oder Anliegen gerecht zu werden.\n"
    "\n"
    "Jede Version erhaelt eine eigene Versionsnummer. Wenn das Programm eine Versionsnummer "
    "dieser Lizenz angibt, die fuer es gilt, und \"jede spaetere Version\", haben Sie die "
    "Wahl, entweder den Bedingungen dieser Version oder denen einer spaeteren, von der Free "
    "Software Foundation veroeffentlichten Version zu folgen. Wenn das Programm keine "
    "Versionsnummer dieser Lizenz angibt, duerfen Sie jede Version waehlen, die jemals von der "
    "Free Software Foundation veroeffentlicht wurde.\n"
    "\n"
    "10. Wenn Sie Teile des Programms in andere freie Programme einbauen moechten, deren "
    "Verbreitungsbedingungen anders sind, schreiben Sie an den Autor, um ihn um Erlaubnis zu "
    "bitten. Fuer Software, deren Copyright bei der Free Software Foundation liegt, schreiben "
    "Sie an die Free Software Foundation; wir machen hierfuer manchmal Ausnahmen. Unsere "
    "Entscheidung wird von zwei Zielen geleitet: den freien Status aller Ableitungen unserer "
    "freien Software zu erhalten und das Teilen und Wiederverwenden von Software allgemein zu "
    "foerdern.\n"
    "\n"
    "KEINE GEWAEHRLEISTUNG\n"
    "\n"
    "11. DA DAS PROGRAMM KOSTENLOS LIZENZIERT WIRD, GIBT ES FUER DAS PROGRAMM KEINE "
    "GEWAEHRLEISTUNG, SOWEIT DAS ANWENDBARE RECHT DIES ZULAESST. SOFERN NICHT ANDERWEITIG "
    "SCHRIFTLICH BESTAETIGT, STELLEN DIE COPYRIGHT-INHABER UND/ODER ANDERE PARTEIEN DAS "
    "PROGRAMM \"WIE BESEHEN\" ZUR VERFUEGUNG, OHNE JEGLICHE GEWAEHRLEISTUNG, WEDER "
    "AUSDRUECKLICH NOCH STILLSCHWEIGEND, EINSCHLIESSLICH, ABER NICHT BEGRENZT AUF, DIE "
    "STILLSCHWEIGENDE GEWAEHRLEISTUNG DER MARKTREIFE UND DER EIGNUNG FUER EINEN BESTIMMTEN "
    "ZWECK. DAS VOLLE RISIKO FUER QUALITAET UND LEISTUNGSFAEHIGKEIT DES PROGRAMMS LIEGT BEI "
    "IHNEN. SOLLTE SICH DAS PROGRAMM ALS FEHLERHAFT ERWEISEN, TRAGEN SIE DIE KOSTEN FUER ALLE "
    "NOTWENDIGEN WARTUNGEN, REPARATUREN ODER KORREKTUREN.\n"
    "\n"
    "12. IN KEINEM FALL, AUSSER WENN DURCH DAS ANWENDBARE RECHT GEFORDERT ODER SCHRIFTLICH "
    "ZUGESICHERT, IST EIN COPYRIGHT-INHABER ODER IRGENDEINE ANDERE PARTEI, DIE DAS PROGRAMM "
    "WIE OBEN ERLAUBT VERAENDERN UND/ODER WEITERVERBREITEN DARF, IHNEN GEGENUEBER FUER "
    "SCHAEDEN HAFTBAR, EINSCHLIESSLICH ALLGEMEINER, BESONDERER, ZUFAELLIGER ODER "
    "FOLGESCHAEDEN, DIE AUS DER NUTZUNG ODER DER UNMOEGLICHKEIT DER NUTZUNG DES PROGRAMMS "
    "ENTSTEHEN (EINSCHLIESSLICH, ABER NICHT BEGRENZT AUF, DATENVERLUSTE, UNRICHTIG GEWORDENE "
    "DATEN, VERLUSTE, DIE SIE ODER DRITTE ERLEIDEN, ODER EIN VERSAGEN DES PROGRAMMS IM "
    "ZUSAMMENSPIEL MIT ANDEREN PROGRAMMEN), SELBST WENN DIESER INHABER ODER DIE ANDERE PARTEI "
    "AUF DIE MOEGLICHKEIT SOLCHER SCHAEDEN HINGEWIESEN WURDE.\n"
    "\n"
    "ENDE DER BEDINGUNGEN\n"
    "\n"
    "Wie Sie diese Bedingungen auf Ihre neuen Programme anwenden\n"
    "\n"
    "Wenn Sie ein neues Programm entwickeln und moechten, dass es der Allgemeinheit so viel "
    "wie moeglich nuetzt, erreichen Sie das am besten, indem Sie es zu freier Software machen, "
    "die jeder unter diesen Bedingungen weiterverbreiten und veraendern kann.\n"
    "\n"
    "Fuegen Sie dazu die folgenden Hinweise zum Programm hinzu. Am sichersten ist es, sie an "
    "den Anfang jeder Quelldatei zu setzen, um den Gewaehrleistungsausschluss am wirksamsten "
    "mitzuteilen; und jede Datei sollte mindestens die \"Copyright\"-Zeile und einen Verweis "
    "darauf enthalten, wo der vollstaendige Hinweis zu finden ist.\n"
    "\n"
    "<Eine Zeile mit dem Namen des Programms und einer kurzen Beschreibung, was es tut.>\n"
    "Copyright (C) <Jahr> <Name des Autors>\n"
    "\n"
    NOTICE
    "\n"
    "Fuegen Sie ausserdem Angaben hinzu, wie man Sie per E-Mail und per Post erreichen kann.\n"
    "\n"
    "Wenn das Programm interaktiv ist, lassen Sie es beim Start im interaktiven Modus einen "
    "kurzen Hinweis wie diesen ausgeben:\n"
    "\n"
    "Gnomovision Version 69, Copyright (C) Jahr Name des Autors\n"
    "Gnomovision kommt OHNE JEDE GEWAEHRLEISTUNG; Einzelheiten mit `show w'.\n"
    "Dies ist freie Software, und Sie duerfen sie unter bestimmten\n"
    "Bedingungen weiterverbreiten; Einzelheiten mit `show c'.\n"
    "\n"
    "Die hypothetischen Befehle `show w' und `show c' sollten die entsprechenden Teile der "
    "General Public License anzeigen. Natuerlich koennen die Befehle, die Sie verwenden, "
    "anders heissen als `show w' und `show c'; es koennten sogar Mausklicks oder Menuepunkte "
    "sein, was immer zu Ihrem Programm passt.\n"
    "\n"
    "Sie sollten ausserdem Ihren Arbeitgeber (wenn Sie als Programmierer arbeiten) oder "
    "gegebenenfalls Ihre Schule dazu bringen, bei Bedarf einen \"Copyright-Verzicht\" fuer das "
    "Programm zu unterschreiben. Hier ein Beispiel; aendern Sie die Namen:\n"
    "\n"
    "Yoyodyne, Inc., verzichtet hiermit auf alle Copyright-Ansprueche an dem Programm "
    "`Gnomovision' (das Compilern schoene Augen macht), geschrieben von James Hacker.\n"
    "\n"
    "<Unterschrift von Ty Coon>, 1. April 1989\n"
    "Ty Coon, Praesident des Lasters\n"
    "\n"
    "Diese General Public License erlaubt es nicht, Ihr Programm in proprietaere Programme "
    "einzubauen. Wenn Ihr Programm eine Unterprogrammbibliothek ist, halten Sie es vielleicht "
    "fuer nuetzlicher, das Linken proprietaerer Anwendungen mit der Bibliothek zu erlauben. "
    "Wenn Sie das wollen, verwenden Sie statt dieser Lizenz die GNU Lesser General Public "
    "License.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel von Brakka\n\n"
    "v" QX_VERSION " \n\n"
    "kompiliert am " __DATE__ " um " __TIME__ "\n\n"
    "Mehr Informationen auf " QX_LANG_HOME_PAGE;

// A translation of its own, so a change to QX_LANGEN_SUCCESSOR_NOTICE doesn't reach this table and
// has to be repeated here by hand. The page address comes from a macro and stands on a line of its
// own, with \n before it and \n\n after it. It is the successor's page, not the home page that the
// credits, rights and version texts quote.
const char SUCCESSOR_NOTICE[] =
    "Diese Version von Ondrel ist veraltet. Bitte erwaegen Sie einen Umstieg auf Tessaline, das "
    "neue Spiel von Brakka, erhaeltlich unter:\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "Diese Version bleibt verfuegbar und darf frei gespielt werden, aber nur schwere "
    "Sicherheitsluecken werden noch behoben, und groessere Aenderungen sind nicht zu erwarten.";

const char *const MARKER = "??? de";

}  // namespace

// Fills the table by explicit index, so the order of the lines doesn't matter but the numbers do:
// a skipped one stays null and shows the marker, and one used twice keeps the later text. An id
// must mean the same here as in the other language tables, since qx_lang_string hands the same id
// to whichever module is chosen. Running this again only stores the same addresses.
void qx_langde_init() {
  // A reference, so the assignments write into QX_LANGDE_DATA itself and the bound of 187 stays
  // part of the type.
  auto &t = QX_LANGDE_DATA;
  // qx_lang_language reads id 0 to name a language whatever the current one is. This must
  // therefore be the name of German in German; the word for "language" itself is t[37].
  t[0] = "Deutsch";
  // The blank before the closing quotation mark separates the name from the version. QX_VERSION is
  // joined at compile time, so a new version number reaches this text only when this module is
  // rebuilt.
  t[1] = "Ondrel " QX_VERSION;
  // Entries 2 to 5 take the address of a constant array above. Nothing is copied, so even the long
  // licence costs the table one pointer, and these arrays must remain at namespace scope: an array
  // local to this function would be gone when it returns.
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = LICENSE;
  // The date and time inside VERSION belong to the compilation of this module alone: a partial
  // build that leaves it untouched keeps the old stamp, even if the rest of the program is newer.
  // The language standard gives the month of __DATE__ as an English abbreviation, so "Dec" and not
  // "Dez" appears in the German sentence.
  t[5] = VERSION;
  t[6] = "Spielen";
  t[7] = "Netzspiel";
  t[8] = "Karte";
  t[9] = "Teams";
  t[10] = "Optionen";
  t[11] = "Ueber";
  // The same word stands under 12, 14, 15 and 17. They are separate texts, so each can be reworded
  // alone, and a new German word for all of them takes four edits.
  t[12] = "Beenden";
  t[13] = "Zurueck zu DOS";
  t[14] = "Beenden";
  t[15] = "Beenden";
  t[16] = "Zurueck zu QX";
  t[17] = "Beenden";
  t[18] = "Zurueck";
  t[19] = "Spielen";
  t[20] = "Menue";
  // Speaks to several people in the familiar plural, while the longer instructions and error texts
  // in this table use the formal "Sie". A new instruction should follow those, not this call.
  t[21] = "Macht euch bereit!";
  t[22] = "Spiel starten";
  t[23] = "Serveradresse";
  t[24] = "Serverport";
  t[25] = "Internetspiele suchen";
  // The star points to the note in t[27], which opens with the same sign; if one of the two
  // changes its mark, the other has to follow. The plain words at 94 and 122 carry no star and
  // refer to no note.
  t[26] = "Passwort (*)";
  // Two literals but one entry: there is no comma and no \n between them, and the blank after
  // "der" keeps it apart from "Festplatte". The note is a single paragraph, so it sets no line
  // break of its own.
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
  t[38] = "Standard";
  t[39] = "Spiel";
  t[40] = "Menue";
  // On comes before off here and at 132 and 133, and yes before no at 75 and 76. That order does
  // not hold for the whole table, so an id must not be worked out from a flag without looking at
  // the pair.
  t[41] = "An";
  t[42] = "Aus";
  t[43] = "Vollbild";
  t[44] = "Fenster";
  t[45] = "Erweitert";
  t[46] = "Videomodus";
  t[47] = "Helligkeit";
  t[48] = "Sichtfenster";
  t[49] = "Seitenwechsel";
  // The key name is plain text, not taken from any key setting, so moving the function to another
  // key means editing this entry too.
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
  // The trailing blank belongs to the text: with a 5 joined to it the result is "Min 5", without
  // the blank it would be "Min5". The lower-case t[101] has no blank and can't stand in for it.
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
  // Capitalised, whereas the same pair at 95 and 96 is lower case. The lookup returns the text
  // unchanged, so the form that suits the place is chosen by id.
  t[75] = "Ja";
  t[76] = "Nein";
  // No trailing blank here or at 79, while t[135] and t[136] hold the same words with one. They
  // look alike but are not interchangeable: the later two leave room for a number joined behind
  // them.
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
  // The plural comes first and the singular follows at 99. German needs both, "1 Tag" but "2
  // Tage", so the choice depends on the count, and swapping the two lines would turn a right
  // choice into "1 Tage".
  t[98] = "Tage";
  t[99] = "Tag";
  // The abbreviations from 100 to 102 are the same for one and for many, so unlike the days they
  // need no second entry. They carry no leading blank; a gap between number and unit has to come
  // from whoever joins them.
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
  // Equal to t[127], but kept under its own id. Whether two equal literals share one address is
  // left to the compiler, so texts have to be told apart by id and never by comparing pointers.
  t[114] = "Warte...";
  // The blanks face inwards, one at the end here and one at the start of t[116]. With a 3 between
  // the two the result is "Warte auf 3 Team(s)"; without the blanks it would be "Warte
  // auf3Team(s)".
  t[115] = "Warte auf ";
  // The bracketed ending covers one team as well as several, so a single entry serves each count,
  // unlike day and days at 98 and 99.
  t[116] = " Team(s)";
  t[117] = "Nachricht senden";
  t[118] = "Verbinden";
  t[119] = "Ping";
  t[120] = "Programm pruefen";
  t[121] = "Version pruefen";
  t[122] = "Passwort";
  t[123] = "Freie Teams?";
  t[124] = "Teams reservieren";
  // Shortened in the same way as t[129], so that sending and receiving keep one term; the maps at
  // 126 and 130 form the same kind of pair. Reword both halves together.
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
  // Ids 135 to 144 all end in a blank so that a value can follow directly: 60 gives "Bilder/s 60".
  // Keep the blank when an entry is reworded, because the compiler can't notice its loss and the
  // number would stick to the last letter.
  t[135] = "Bilder/s ";
  t[136] = "Runden/s ";
  // This entry and the next begin with a bare percent sign, so they have to be printed as an
  // argument, for example through %s, and not used as a printf format. There the start of t[138],
  // "% A", would be read as a conversion that expects a double.
  t[137] = "% Rechnen ";
  t[138] = "% Anzeige ";
  t[139] = "Zeit Gradient ";
  t[140] = "Zeit Armeezug ";
  t[141] = "Zeit Anzeige ";
  // Shares its word with t[49]; if one is reworded, change the other as well so that the table
  // keeps one term for it.
  t[142] = "Zeit Seitenwechsel ";
  t[143] = "Zeit sonst. Rechnen ";
  t[144] = "Gesamtzeit ";
  // The normal display comes first and six numbered gradients follow, so id 145 + n reads
  // "Gradient n" for n from 1 to 6: 148 is "Gradient 3". Keep the seven entries consecutive and in
  // this order, so that an id worked out from the number stays right.
  t[145] = "Normale Anzeige";
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Gittergroesse";
  t[153] = "Gitterstruktur";
  // Off has the even id and on the odd one after it, for the pause, the waves and the video
  // recording alike: 154, 156 or 158 plus a flag of 0 or 1 gives the matching text, so 156 + 1 is
  // "Welleneffekte an". This is the reverse of the pair at 41 and 42.
  t[154] = "Pause aus";
  t[155] = "Pause an";
  t[156] = "Welleneffekte aus";
  t[157] = "Welleneffekte an";
  t[158] = "Videoaufnahme aus";
  t[159] = "Videoaufnahme an";
  t[160] = "Sieger";
  // Ids 161 to 165 share one pattern, a name, a colon and "kein Speicher", each on a single line.
  // The entries at 180 and 181 report a lack of memory as phrases of their own, so a new message
  // should follow the style of the group it joins.
  t[161] = "Hintergrund: kein Speicher";
  t[162] = "Anzeige: kein Speicher";
  t[163] = "Gitter: kein Speicher";
  t[164] = "Feld: kein Speicher";
  t[165] = "Armee: kein Speicher";
  // The \n puts the short statement on a line above the advice. The quoted menu name repeats t[9],
  // but nothing links the two: if that entry is renamed, this text has to be changed by hand, or
  // it will send the player to a menu name that no longer appears.
  t[166] = "Nicht genug Teams.\nSie muessen im Menue \"Teams\" mindestens 2 Teams auswaehlen.";
  // The quoted option is typed on the command line exactly as it stands, so it is not to be
  // translated, only the sentence around it. Its quotation marks need the backslash, since a bare
  // one would end the literal.
  t[167] = "Nicht genug Speicher, um das Level aufzubauen.\n"
         "Waehlen Sie ein kleineres Level oder lesen Sie die Dokumentation und probieren Sie "
         "Kommandozeilenoptionen wie \"-mem n\".";
  t[168] = "Grafikmodus kann nicht gestartet werden";
  t[169] = "Keine Netzwerkunterstuetzung auf dieser Plattform.\nNur Windows und UNIX haben sie.";
  // Only the first literal ends in \n; the other two are one sentence split for source width, held
  // together by the blank after "einer". The same layout, a statement and then the likely cause,
  // is used at 173.
  t[170] = "Keine Verbindung zum Server moeglich.\n"
         "Vielleicht ist er nicht richtig eingerichtet, oder Sie sitzen hinter einer "
         "Firewall, die die Verbindung verbietet.";
  t[171] = "Keine Verstaendigung mit dem Server moeglich.\nEs scheint kein Ondrel-Server zu sein.";
  // QX_VERSION sits between two escaped quotation marks: if it were "3.1", the text would end in
  // ist "3.1"). It is fixed at compile time and so can only be the client's own version; the
  // server's is not part of this message.
  t[172] = "Falsche Client-/Serverversionen.\n"
         "Server und Client muessen dieselbe Version haben (die Version dieses Clients ist "
         "\"" QX_VERSION "\").";
  t[173] = "Ein Netzwerkfehler ist aufgetreten.\n"
         "Das passiert oft, wenn die Verbindung zum Server zu langsam ist oder einfach "
         "abbricht.";
  // This entry and the next differ in direction only, "an den Server gesendet" against "vom Server
  // empfangen". Mixing up the two ids would still give a correct sentence, but it would blame the
  // wrong half of the transfer.
  t[174] = "Die Karte kann nicht an den Server gesendet werden.";
  t[175] = "Die Karte kann nicht vom Server empfangen werden.";
  t[176] = "Dieser Server ist voll und nimmt zurzeit keine neuen Teams an.";
  t[177] = "Falsches Passwort.";
  // Three literals make one paragraph without \n, so its line breaks are not settled here. The
  // blanks after "Entweder" and "etwas zu" keep the joined words apart.
  t[178] = "Einer der Konfigurationsparameter liegt ausserhalb des erlaubten Bereichs. Entweder "
         "gibt es einen Fehler im Spiel, oder jemand schummelt und/oder versucht, etwas zu "
         "hacken.";
  t[179] = "Initialisierung fehlgeschlagen.";
  t[180] = "Nicht genug Speicher fuer Bitmaps.";
  t[181] = "Nicht genug Speicher.";
  // The game's name is typed out here, as it is in t[1], t[171] and several of the long texts
  // above, not taken from a macro. Renaming the game means finding each of these places.
  t[182] = "Datendatei kann nicht geladen werden. Ist Ondrel wirklich richtig installiert?";
  t[183] = "Eigene Daten koennen nicht geladen werden.";
  t[184] = "Grafik kann nicht initialisiert werden.";
  t[185] = SUCCESSOR_NOTICE;
  t[186] = "OK";
}

const char *qx_langde_string(int id) { return qx_lang_lookup(QX_LANGDE_DATA, id, MARKER); }

// German texts, id for id as the English table.
#include "game/lang/lang_local.h"

namespace {

qx_lang_table QX_LANGDE_DATA{};  // null until the fill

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

namespace {

constexpr qx_lang_fill TEXTS = [] {
  qx_lang_fill t;
  t[QX_TEXT_LANGUAGE_NAME] = "Deutsch";
  t[QX_TEXT_WINDOW_TITLE] = "Ondrel " QX_VERSION;
  t[QX_TEXT_ABOUT_CREDITS_PAGE] = CREDITS;
  t[QX_TEXT_ABOUT_RIGHTS_PAGE] = RIGHTS;
  t[QX_TEXT_ABOUT_LICENSE_PAGE] = LICENSE;
  t[QX_TEXT_ABOUT_VERSION_PAGE] = VERSION;
  t[QX_TEXT_MAIN_PLAY] = "Spielen";
  t[QX_TEXT_MAIN_NET_GAME] = "Netzspiel";
  t[QX_TEXT_MAIN_MAP] = "Karte";
  t[QX_TEXT_MAIN_TEAMS] = "Teams";
  t[QX_TEXT_MAIN_OPTIONS] = "Optionen";
  t[QX_TEXT_MAIN_ABOUT] = "Ueber";
  t[QX_TEXT_UNUSED_EXIT_1] = "Beenden";
  t[QX_TEXT_QUIT_EXIT_TO_DOS] = "Zurueck zu DOS";
  t[QX_TEXT_UNUSED_EXIT_2] = "Beenden";
  t[QX_TEXT_UNUSED_EXIT_3] = "Beenden";
  t[QX_TEXT_QUIT_BACK_TO_QX] = "Zurueck zu QX";
  t[QX_TEXT_QUICK_QUIT] = "Beenden";
  t[QX_TEXT_QUICK_BACK] = "Zurueck";
  t[QX_TEXT_QUICK_PLAY] = "Spielen";
  t[QX_TEXT_QUICK_MAIN] = "Menue";
  t[QX_TEXT_PLAY_GET_READY] = "Macht euch bereit!";
  t[QX_TEXT_NETGAME_START] = "Spiel starten";
  t[QX_TEXT_NETGAME_SERVER_ADDRESS] = "Serveradresse";
  t[QX_TEXT_NETGAME_SERVER_PORT] = "Serverport";
  t[QX_TEXT_NETGAME_SEARCH_INTERNET] = "Internetspiele suchen";
  t[QX_TEXT_NETGAME_PASSWORD] = "Passwort (*)";
  t[QX_TEXT_NETGAME_PASSWORD_WARNING] =
      "(*) ACHTUNG! Nehmen Sie ein schwaches Passwort wie \"hallo\": es wird auf der "
      "Festplatte gespeichert und im Klartext zum Server gesendet.";
  t[QX_TEXT_LANGUAGE_AUTOMATIC] = "Automatisch";
  t[QX_TEXT_TEAM_OFF] = "Aus";
  t[QX_TEXT_TEAM_HUMAN] = "Mensch";
  t[QX_TEXT_TEAM_CPU] = "CPU";
  t[QX_TEXT_OPTIONS_GRAPHICS] = "Grafik";
  t[QX_TEXT_OPTIONS_SOUND] = "Ton";
  t[QX_TEXT_OPTIONS_RULES] = "Regeln";
  t[QX_TEXT_OPTIONS_SPEEDS] = "Tempo";
  t[QX_TEXT_OPTIONS_CONTROLS] = "Steuerung";
  t[QX_TEXT_OPTIONS_LANGUAGE] = "Sprache";
  t[QX_TEXT_OPTIONS_DEFAULTS] = "Standard";
  t[QX_TEXT_GRAPHICS_GAME] = "Spiel";
  t[QX_TEXT_GRAPHICS_MENU] = "Menue";
  t[QX_TEXT_GRAPHICS_ON] = "An";
  t[QX_TEXT_GRAPHICS_OFF] = "Aus";
  t[QX_TEXT_GRAPHICS_FULLSCREEN] = "Vollbild";
  t[QX_TEXT_GRAPHICS_WINDOWED] = "Fenster";
  t[QX_TEXT_GRAPHICS_ADVANCED] = "Erweitert";
  t[QX_TEXT_GRAPHICS_VIDEO_MODE] = "Videomodus";
  t[QX_TEXT_GRAPHICS_BRIGHTNESS] = "Helligkeit";
  t[QX_TEXT_GRAPHICS_VIEWPORT_SIZE] = "Sichtfenster";
  t[QX_TEXT_GRAPHICS_PAGE_FLIPPING] = "Seitenwechsel";
  t[QX_TEXT_GRAPHICS_WAVES] = "Wellen (F4)";
  t[QX_TEXT_SOUND_FX] = "Effekte";
  t[QX_TEXT_SOUND_CLICK] = "Klick";
  t[QX_TEXT_SOUND_GAME_WATER] = "Wasser Spiel";
  t[QX_TEXT_SOUND_MENU_WATER] = "Wasser Menue";
  t[QX_TEXT_SOUND_MUSIC] = "Musik";
  t[QX_TEXT_RULES_TIME] = "Zeit";
  t[QX_TEXT_RULES_ADVANCED] = "Erweitert";
  t[QX_TEXT_RULES_ARMY_SIZE] = "Armeegroesse";
  t[QX_TEXT_RULES_CURSOR] = "Cursor";
  t[QX_TEXT_RULES_DEFAULTS] = "Standard";
  t[QX_TEXT_RULES_MIN] = "Min ";
  t[QX_TEXT_ADVANCED_ATTACK] = "Angriff";
  t[QX_TEXT_ADVANCED_DEFENSE] = "Verteidigung";
  t[QX_TEXT_ADVANCED_BASE_HEALTH] = "Grundenergie";
  t[QX_TEXT_ADVANCED_WINNER_HELP] = "Siegerhilfe";
  t[QX_TEXT_ADVANCED_CPU_STRENGTH] = "CPU-Staerke";
  t[QX_TEXT_ADVANCED_CPU_VS_HUMAN] = "CPU gegen Mensch";
  t[QX_TEXT_ADVANCED_ALWAYS] = "Immer";
  t[QX_TEXT_ADVANCED_RANDOM] = "Zufall";
  t[QX_TEXT_ADVANCED_NEVER] = "Nie";
  t[QX_TEXT_ADVANCED_ALGORITHM] = "Algorithmus";
  t[QX_TEXT_ADVANCED_ASSEMBLY] = "Assembler";
  t[QX_TEXT_ADVANCED_PORTABLE] = "Portables C++";
  t[QX_TEXT_ADVANCED_NET_BOTS] = "Bots im Netz";
  t[QX_TEXT_ADVANCED_YES] = "Ja";
  t[QX_TEXT_ADVANCED_NO] = "Nein";
  t[QX_TEXT_SPEEDS_FRAMES_PER_SEC] = "Bilder/s";
  t[QX_TEXT_SPEEDS_NO_FPS_LIMIT] = "Kein fps-Limit";
  t[QX_TEXT_SPEEDS_ROUNDS_PER_SEC] = "Runden/s";
  t[QX_TEXT_SPEEDS_NO_RPS_LIMIT] = "Kein rps-Limit";
  t[QX_TEXT_CONTROLS_JOYSTICK] = "Joystick";
  t[QX_TEXT_CONTROLS_JOYSTICK_OFF] = "Aus";
  t[QX_TEXT_CONTROLS_TWO_JOYSTICKS] = "2 Joysticks";
  t[QX_TEXT_CONTROLS_FOUR_BUTTONS] = "4 Knoepfe";
  t[QX_TEXT_CONTROLS_STANDARD] = "Standard";
  t[QX_TEXT_CONTROLS_MOUSE_SENSIBILITY] = "Mausempfindlichkeit im Spiel";
  t[QX_TEXT_ABOUT_CREDITS] = "Mitwirkende";
  t[QX_TEXT_ABOUT_RIGHTS] = "Rechte";
  t[QX_TEXT_ABOUT_LICENSE] = "Lizenz";
  t[QX_TEXT_ABOUT_VERSION] = "Version";
  t[QX_TEXT_INTERNET_REFRESH] = "Aktualisieren";
  t[QX_TEXT_INTERNET_JOIN_NOW] = "Beitreten";
  t[QX_TEXT_INTERNET_PORT] = "Port";
  t[QX_TEXT_INTERNET_PASSWORD] = "Passwort";
  t[QX_TEXT_INTERNET_YES] = "ja";
  t[QX_TEXT_INTERNET_NO] = "nein";
  t[QX_TEXT_INTERNET_UPTIME] = "Laufzeit";
  t[QX_TEXT_INTERNET_DAYS] = "Tage";
  t[QX_TEXT_INTERNET_DAY] = "Tag";
  t[QX_TEXT_INTERNET_HOURS] = "h";
  t[QX_TEXT_INTERNET_MINUTES] = "min";
  t[QX_TEXT_INTERNET_SECONDS] = "s";
  t[QX_TEXT_INTERNET_UNREACHABLE] = "Unerreichbar";
  t[QX_TEXT_INTERNET_PING] = "Ping";
  t[QX_TEXT_INTERNET_MS] = "ms";
  t[QX_TEXT_WAVE_AMPLI] = "Ampli";
  t[QX_TEXT_WAVE_NUMBER] = "Anzahl";
  t[QX_TEXT_WAVE_SPEED] = "Tempo";
  t[QX_TEXT_WAVE_WX] = "WX";
  t[QX_TEXT_WAVE_HY] = "HY";
  t[QX_TEXT_WAVE_WY] = "WY";
  t[QX_TEXT_WAVE_HX] = "HX";
  t[QX_TEXT_LOBBY_START_NOW] = "Jetzt starten";
  t[QX_TEXT_LOBBY_WAITING] = "Warte...";
  t[QX_TEXT_LOBBY_WAITING_FOR] = "Warte auf ";
  t[QX_TEXT_LOBBY_TEAMS] = " Team(s)";
  t[QX_TEXT_LOBBY_SEND_MESSAGE] = "Nachricht senden";
  t[QX_TEXT_NET_CONNECT] = "Verbinden";
  t[QX_TEXT_NET_PING] = "Ping";
  t[QX_TEXT_NET_CHECK_PROGRAM] = "Programm pruefen";
  t[QX_TEXT_NET_CHECK_VERSION] = "Version pruefen";
  t[QX_TEXT_NET_PASSWORD] = "Passwort";
  t[QX_TEXT_NET_FREE_TEAMS] = "Freie Teams?";
  t[QX_TEXT_NET_RESERVE_TEAMS] = "Teams reservieren";
  t[QX_TEXT_NET_SEND_CONFIG] = "Konfig senden";
  t[QX_TEXT_NET_SEND_MAP] = "Karte senden";
  t[QX_TEXT_NET_WAITING] = "Warte...";
  t[QX_TEXT_NET_WHO_PLAYS] = "Wer spielt?";
  t[QX_TEXT_NET_RECEIVE_CONFIG] = "Konfig empfangen";
  t[QX_TEXT_NET_RECEIVE_MAP] = "Karte empfangen";
  t[QX_TEXT_MAP_DEFAULT_TEXTURE] = "Standardtextur verwenden";
  t[QX_TEXT_MAP_ON] = "An";
  t[QX_TEXT_MAP_OFF] = "Aus";
  t[QX_TEXT_MAP_RANDOM] = "Zufallskarte";
  t[QX_TEXT_DEBUG_FRAMES_PER_SEC] = "Bilder/s ";
  t[QX_TEXT_DEBUG_ROUNDS_PER_SEC] = "Runden/s ";
  t[QX_TEXT_DEBUG_CALC_SHARE] = "% Rechnen ";
  t[QX_TEXT_DEBUG_DISPLAY_SHARE] = "% Anzeige ";
  t[QX_TEXT_DEBUG_SPREAD_GRAD_TIME] = "Zeit Gradient ";
  t[QX_TEXT_DEBUG_MOVE_ARMY_TIME] = "Zeit Armeezug ";
  t[QX_TEXT_DEBUG_DISPLAY_TIME] = "Zeit Anzeige ";
  t[QX_TEXT_DEBUG_FLIP_TIME] = "Zeit Seitenwechsel ";
  t[QX_TEXT_DEBUG_OTHER_CALC_TIME] = "Zeit sonst. Rechnen ";
  t[QX_TEXT_DEBUG_GLOBAL_TIME] = "Gesamtzeit ";
  t[QX_TEXT_DEBUG_STANDARD_DISPLAY] = "Normale Anzeige";
  t[QX_TEXT_DEBUG_GRADIENT_1] = "Gradient 1";
  t[QX_TEXT_DEBUG_GRADIENT_2] = "Gradient 2";
  t[QX_TEXT_DEBUG_GRADIENT_3] = "Gradient 3";
  t[QX_TEXT_DEBUG_GRADIENT_4] = "Gradient 4";
  t[QX_TEXT_DEBUG_GRADIENT_5] = "Gradient 5";
  t[QX_TEXT_DEBUG_GRADIENT_6] = "Gradient 6";
  t[QX_TEXT_DEBUG_MESH_SIZE] = "Gittergroesse";
  t[QX_TEXT_DEBUG_MESH_STRUCTURE] = "Gitterstruktur";
  t[QX_TEXT_DEBUG_PAUSE_OFF] = "Pause aus";
  t[QX_TEXT_DEBUG_PAUSE_ON] = "Pause an";
  t[QX_TEXT_DEBUG_WAVES_OFF] = "Welleneffekte aus";
  t[QX_TEXT_DEBUG_WAVES_ON] = "Welleneffekte an";
  t[QX_TEXT_DEBUG_CAPTURE_OFF] = "Videoaufnahme aus";
  t[QX_TEXT_DEBUG_CAPTURE_ON] = "Videoaufnahme an";
  t[QX_TEXT_SCORE_WINNER] = "Sieger";
  t[QX_TEXT_BATTLE_BACK_MEM_FAIL] = "Hintergrund: kein Speicher";
  t[QX_TEXT_BATTLE_DISP_MEM_FAIL] = "Anzeige: kein Speicher";
  t[QX_TEXT_BATTLE_MESH_MEM_FAIL] = "Gitter: kein Speicher";
  t[QX_TEXT_BATTLE_AREA_MEM_FAIL] = "Feld: kein Speicher";
  t[QX_TEXT_BATTLE_ARMY_MEM_FAIL] = "Armee: kein Speicher";
  t[QX_TEXT_ERROR_NOT_ENOUGH_TEAMS] =
      "Nicht genug Teams.\nSie muessen im Menue \"Teams\" mindestens 2 Teams auswaehlen.";
  t[QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA] = "Nicht genug Speicher, um das Level aufzubauen.\n"
      "Waehlen Sie ein kleineres Level oder lesen Sie die Dokumentation und probieren Sie "
      "Kommandozeilenoptionen wie \"-mem n\".";
  t[QX_TEXT_ERROR_GRAPHICS_INIT_FAILED] = "Grafikmodus kann nicht gestartet werden";
  t[QX_TEXT_ERROR_NO_NETWORK_SUPPORT] =
      "Keine Netzwerkunterstuetzung auf dieser Plattform.\nNur Windows und UNIX haben sie.";
  t[QX_TEXT_ERROR_UNABLE_TO_CONNECT] = "Keine Verbindung zum Server moeglich.\n"
      "Vielleicht ist er nicht richtig eingerichtet, oder Sie sitzen hinter einer "
      "Firewall, die die Verbindung verbietet.";
  t[QX_TEXT_ERROR_NOT_A_ONDREL_SERVER] =
      "Keine Verstaendigung mit dem Server moeglich.\nEs scheint kein Ondrel-Server zu sein.";
  t[QX_TEXT_ERROR_WRONG_VERSION] = "Falsche Client-/Serverversionen.\n"
      "Server und Client muessen dieselbe Version haben (die Version dieses Clients ist "
      "\"" QX_VERSION "\").";
  t[QX_TEXT_ERROR_NETWORK_PROBLEM] = "Ein Netzwerkfehler ist aufgetreten.\n"
      "Das passiert oft, wenn die Verbindung zum Server zu langsam ist oder einfach "
      "abbricht.";
  t[QX_TEXT_ERROR_CANT_SEND_MAP] = "Die Karte kann nicht an den Server gesendet werden.";
  t[QX_TEXT_ERROR_CANT_RECEIVE_MAP] = "Die Karte kann nicht vom Server empfangen werden.";
  t[QX_TEXT_ERROR_SERVER_FULL] = "Dieser Server ist voll und nimmt zurzeit keine neuen Teams an.";
  t[QX_TEXT_ERROR_BAD_PASSWORD] = "Falsches Passwort.";
  t[QX_TEXT_ERROR_BAD_CONFIG_RANGE] =
      "Einer der Konfigurationsparameter liegt ausserhalb des erlaubten Bereichs. Entweder "
      "gibt es einen Fehler im Spiel, oder jemand schummelt und/oder versucht, etwas zu "
      "hacken.";
  t[QX_TEXT_UNUSED_INIT_FAILED] = "Initialisierung fehlgeschlagen.";
  t[QX_TEXT_UNUSED_NO_BITMAP_MEMORY] = "Nicht genug Speicher fuer Bitmaps.";
  t[QX_TEXT_UNUSED_NO_MEMORY] = "Nicht genug Speicher.";
  t[QX_TEXT_UNUSED_DATAFILE_FAILED] = "Datendatei kann nicht geladen werden. Ist Ondrel wirklich richtig installiert?";
  t[QX_TEXT_UNUSED_CUSTOM_DATA_FAILED] = "Eigene Daten koennen nicht geladen werden.";
  t[QX_TEXT_UNUSED_GRAPHICS_FAILED] = "Grafik kann nicht initialisiert werden.";
  t[QX_TEXT_SUCCESSOR_NOTICE] = SUCCESSOR_NOTICE;
  t[QX_TEXT_SUCCESSOR_OK] = "OK";
  t[QX_TEXT_ERROR_NO_RANDOM_MAP] =
      "Es konnte keine Zufallskarte erzeugt werden.\nDer Kartengenerator lief nicht, oder keine der Karten, die er gezeichnet hat, ist spielbar.";
  return t;
}();
static_assert(TEXTS.each_text_once(), "every German text is set once");

}  // namespace

void qx_langde_init() { QX_LANGDE_DATA = TEXTS.table(); }

const char *qx_langde_string(int id) { return qx_lang_lookup(QX_LANGDE_DATA.data(), id, MARKER); }

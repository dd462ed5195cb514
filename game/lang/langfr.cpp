// French texts, id for id as the English table.
#include "game/lang/lang_local.h"

namespace {

qx_lang_table QX_LANGFR_DATA{};  // null until the fill

// The compiler joins these adjacent literals into one string, so a source line break adds nothing
// to the text: a new line on the page needs an explicit "\n", and "\n\n" leaves an empty line
// between two groups. QX_LANG_HOME_PAGE has to expand to a string literal, because a variable or a
// function call cannot take part in this joining. The text ends with the home page and has no
// closing newline.
const char CREDITS[] =
    "Idee :\nBrakka\n\n"
    "Programmation :\nBrakka\nIlse Marrow\n\n"
    "Musique :\nTomas Veld\n\n"
    "Autres contributeurs :\n"
    "Ada Quill (graphismes)\n"
    "Jon Rask (serveur de jeu)\n"
    "Claire Vaudois (traduction francaise)\n"
    "Heike Brandt (traduction allemande)\n"
    "Mads Lindholm (traduction danoise)\n"
    "Piotr Zawada (traduction polonaise)\n"
    "et tous les joueurs qui ont signale des bogues\n\n"
    "Plus d'informations sur " QX_LANG_HOME_PAGE;

// The notice of rights: the rights page shows it, the licence quotes it in its appendix.
#define NOTICE \
  "Ce programme est un logiciel libre ; vous pouvez le redistribuer et/ou le modifier selon " \
  "les termes de la Licence Publique Generale GNU telle que publiee par la Free Software " \
  "Foundation ; soit la version 2 de la Licence, soit (a votre choix) toute version " \
  "ulterieure.\n" \
  "\n" \
  "Ce programme est distribue dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE ; " \
  "sans meme la garantie implicite de QUALITE MARCHANDE ou d'ADEQUATION A UN USAGE " \
  "PARTICULIER. Voir la Licence Publique Generale GNU pour plus de details.\n" \
  "\n" \
  "Vous devriez avoir recu une copie de la Licence Publique Generale GNU avec ce programme ; " \
  "sinon, ecrivez a la Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor, " \
  "Boston, MA 02110-1301 USA.\n"

const char RIGHTS[] =
    "Ondrel - un jeu de guerre multijoueur\n"
    QX_LANG_COPYRIGHT "\n"
    "\n"
    NOTICE
    "\n"
    "Plus d'informations sur " QX_LANG_HOME_PAGE;

// A paragraph here is one long line: "\n" appears where the text itself breaks, and wrapping to
// the width of the page is left to whoever displays it. Pieces inside a paragraph therefore end
// with a space, or two words would run together. Near the end, "tapez `show " followed by "w'.\n"
// gives "tapez `show w'." on one line. Inner double quotes need a backslash. Articles refer to
// each other by number, so the numbering has to stay as it is. NOTICE brings its own final
// newline, and the "\n" after it makes the empty line.
const char LICENSE[] =
    "Note du traducteur : ceci est une traduction non officielle de la GNU General Public "
    "License. Elle n'a pas ete publiee par la Free Software Foundation et ne fixe pas "
    "juridiquement les conditions de distribution des logiciels qui utilisent la GNU GPL : "
    "seul le texte anglais original de la GNU GPL fait foi. Nous esperons toutefois qu'elle "
    "aidera les francophones a mieux comprendre la GNU GPL.\n"
    "\n"
    "LICENCE PUBLIQUE GENERALE GNU\n"
    "Version 2, juin 1991\n"
    "\n"
    "Copyright (C) 1989, 1991 Free Software Foundation, Inc.,\n"
    "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA\n"
    "Chacun est autorise a copier et a distribuer des copies conformes\n"
    "de ce document de licence, mais il est interdit de le modifier.\n"
    "\n"
    "Preambule\n"
    "\n"
    "Les licences de la plupart des logiciels sont concues pour vous oter la liberte de les "
    "partager et de les modifier. A l'inverse, la Licence Publique Generale GNU est destinee a "
    "garantir votre liberte de partager et de modifier les logiciels libres, c'est-a-dire a "
    "assurer que le logiciel est libre pour tous ses utilisateurs. La presente Licence "
    "Publique Generale s'applique a la plupart des logiciels de la Free Software Foundation, "
    "ainsi qu'a tout autre programme dont les auteurs s'engagent a l'utiliser. (Certains "
    "autres logiciels de la Free Software Foundation sont couverts a la place par la Licence "
    "Publique Generale Limitee GNU.) Vous pouvez aussi l'appliquer a vos programmes.\n"
    "\n"
    "Quand nous parlons de logiciel libre, nous parlons de liberte, non de prix. Nos Licences "
    "Publiques Generales sont concues pour garantir que vous avez la liberte de distribuer des "
    "copies de logiciels libres (et de faire payer ce service si vous le souhaitez), que vous "
    "recevez le code source ou pouvez l'obtenir si vous le voulez, que vous pouvez modifier le "
    "logiciel ou en utiliser des parties dans de nouveaux programmes libres, et que vous savez "
    "que vous pouvez faire tout cela.\n"
    "\n"
    "Pour proteger vos droits, nous devons imposer des restrictions qui interdisent a "
    "quiconque de vous refuser ces droits ou de vous demander d'y renoncer. Ces restrictions "
    "se traduisent par certaines responsabilites pour vous si vous distribuez des copies du "
    "logiciel ou si vous le modifiez.\n"
    "\n"
    "Par exemple, si vous distribuez des copies d'un tel programme, gratuitement ou contre "
    "paiement, vous devez donner aux destinataires tous les droits dont vous disposez. Vous "
    "devez vous assurer qu'eux aussi recoivent ou peuvent obtenir le code source. Et vous "
    "devez leur montrer les presentes conditions afin qu'ils connaissent leurs droits.\n"
    "\n"
    "Nous protegeons vos droits en deux etapes : (1) nous placons le logiciel sous copyright, "
    "et (2) nous vous proposons cette licence, qui vous donne l'autorisation legale de copier, "
    "distribuer et/ou modifier le logiciel.\n"
    "\n"
    "En outre, pour la protection de chaque auteur et pour la notre, nous voulons nous assurer "
    "que chacun comprenne que ce logiciel libre n'est couvert par aucune garantie. Si le "
    "logiciel est modifie par quelqu'un d'autre puis transmis, nous voulons que ses "
    "destinataires sachent que ce qu'ils ont n'est pas l'original, afin que les problemes "
    "introduits par d'autres ne nuisent pas a la reputation des auteurs d'origine.\n"
    "\n"
    "Enfin, tout programme libre est constamment menace par les brevets logiciels. Nous "
    "voulons eviter le danger que les redistributeurs d'un programme libre obtiennent "
    "individuellement des licences de brevet, rendant ainsi le programme proprietaire. Pour "
    "l'empecher, nous avons clairement etabli que tout brevet doit etre concede pour l'usage "
    "libre de tous, ou ne pas etre concede du tout.\n"
    "\n"
    "Les termes et conditions precis de copie, de distribution et de modification suivent.\n"
    "\n"
    "LICENCE PUBLIQUE GENERALE GNU\n"
    "TERMES ET CONDITIONS DE COPIE, DE DISTRIBUTION ET DE MODIFICATION\n"
    "\n"
    "0. La presente Licence s'applique a tout programme ou autre oeuvre contenant une notice, "
    "placee par le titulaire du copyright, indiquant qu'il peut etre distribue selon les "
    "termes de la presente Licence Publique Generale. Le \"Programme\", ci-dessous, designe "
    "tout programme ou oeuvre de ce type, et une \"oeuvre basee sur le Programme\" designe "
    "soit le Programme, soit toute oeuvre derivee au sens de la loi sur le copyright : "
    "c'est-a-dire une oeuvre contenant le Programme ou une partie de celui-ci, soit a "
    "l'identique, soit avec des modifications et/ou traduite dans une autre langue. (Ci-apres, "
    "la traduction est comprise sans restriction dans le terme \"modification\".) Chaque "
    "titulaire de la licence est designe par \"vous\".\n"
    "\n"
    "Les activites autres que la copie, la distribution et la modification ne sont pas "
    "couvertes par la presente Licence ; elles sont hors de son champ d'application. "
    "L'execution du Programme n'est pas restreinte, et les resultats du Programme ne sont "
    "couverts que si leur contenu constitue une oeuvre basee sur le Programme (independamment "
    "du fait qu'ils aient ete produits en executant le Programme). Que ce soit le cas ou non "
    "depend de ce que fait le Programme.\n"
    "\n"
    "1. Vous pouvez copier et distribuer des copies conformes du code source du Programme tel "
    "que vous l'avez recu, sur n'importe quel support, a condition de publier sur chaque "
    "copie, de facon visible et appropriee, une notice de copyright et une exclusion de "
    "garantie appropriees ; de conserver intactes toutes les notices qui se referent a la "
    "presente Licence et a l'absence de toute garantie ; et de remettre a tout autre "
    "destinataire du Programme une copie de la presente Licence avec le Programme.\n"
    "\n"
    "Vous pouvez faire payer l'acte physique de transmission d'une copie, et vous pouvez a "
    "votre choix proposer une garantie contre paiement.\n"
    "\n"
    "2. Vous pouvez modifier votre ou vos copies du Programme ou toute partie de celui-ci, "
    "creant ainsi une oeuvre basee sur le Programme, et copier et distribuer ces modifications "
    "ou cette oeuvre selon les termes de l'article 1 ci-dessus, a condition de remplir "
    "egalement toutes les conditions suivantes :\n"
    "\n"
    "a) Vous devez faire en sorte que les fichiers modifies portent des notices visibles "
    "indiquant que vous avez modifie les fichiers, ainsi que la date de chaque modification.\n"
    "\n"
    "b) Vous devez faire en sorte que toute oeuvre que vous distribuez ou publiez, et qui "
    "contient tout ou partie du Programme ou en est derivee, soit concedee dans son ensemble, "
    "gratuitement, a tous les tiers selon les termes de la presente Licence.\n"
    "\n"
    "c) Si le programme modifie lit normalement des commandes de facon interactive lors de son "
    "execution, vous devez faire en sorte que, lorsqu'il est lance pour un tel usage "
    "interactif de la maniere la plus ordinaire, il imprime ou affiche une annonce comprenant "
    "une notice de copyright appropriee et une notice indiquant qu'il n'y a pas de garantie "
    "(ou bien indiquant que vous fournissez une garantie), que les utilisateurs peuvent "
    "redistribuer le programme a ces conditions, et indiquant a l'utilisateur comment "
    "consulter une copie de la presente Licence. (Exception : si le Programme lui-meme est "
    "interactif mais n'imprime normalement pas une telle annonce, votre oeuvre basee sur le "
    "Programme n'est pas tenue d'imprimer une annonce.)\n"
    "\n"
    "Ces exigences s'appliquent a l'oeuvre modifiee dans son ensemble. Si des parties "
    "identifiables de cette oeuvre ne sont pas derivees du Programme et peuvent "
    "raisonnablement etre considerees comme des oeuvres independantes et distinctes en "
    "elles-memes, alors la presente Licence et ses termes ne s'appliquent pas a ces parties "
    "lorsque vous les distribuez en tant qu'oeuvres distinctes. Mais lorsque vous distribuez "
    "ces memes parties comme elements d'un ensemble qui est une oeuvre basee sur le Programme, "
    "la distribution de l'ensemble doit se faire selon les termes de la presente Licence, dont "
    "les autorisations accordees aux autres titulaires s'etendent a l'ensemble tout entier, et "
    "donc a chacune de ses parties, quel qu'en soit l'auteur.\n"
    "\n"
    "Ainsi, cet article n'a pas pour but de revendiquer des droits ou de contester vos droits "
    "sur une oeuvre entierement ecrite par vous ; son but est plutot d'exercer le droit de "
    "controler la distribution des oeuvres derivees ou collectives basees sur le Programme.\n"
    "\n"
    "De plus, la simple reunion d'une autre oeuvre non basee sur le Programme avec le "
    "Programme (ou avec une oeuvre basee sur le Programme) sur un meme support de stockage ou "
    "de distribution ne place pas cette autre oeuvre dans le champ d'application de la "
    "presente Licence.\n"
    "\n"
    "3. Vous pouvez copier et distribuer le Programme (ou une oeuvre basee sur lui, selon "
    "l'article 2) sous forme de code objet ou d'executable selon les termes des articles 1 et "
    "2 ci-dessus, a condition de faire egalement l'une des choses suivantes :\n"
    "\n"
    "a) L'accompagner de l'integralite du code source correspondant, sous une forme lisible "
    "par une machine, qui doit etre distribue selon les termes des articles 1 et 2 ci-dessus "
    "sur un support habituellement utilise pour l'echange de logiciels ; ou,\n"
    "\n"
    "b) L'accompagner d'une offre ecrite, valable pendant au moins trois ans, de fournir a "
    "tout tiers, pour un prix ne depassant pas le cout de la realisation physique de la "
    "distribution du source, une copie complete, lisible par une machine, du code source "
    "correspondant, a distribuer selon les termes des articles 1 et 2 ci-dessus sur un support "
    "habituellement utilise pour l'echange de logiciels ; ou,\n"
    "\n"
    "c) L'accompagner des informations que vous avez recues concernant l'offre de distribuer "
    "le code source correspondant. (Cette possibilite n'est permise que pour une distribution "
    "non commerciale, et seulement si vous avez recu le programme sous forme de code objet ou "
    "d'executable avec une telle offre, conformement a l'alinea b ci-dessus.)\n"
    "\n"
    "Le code source d'une oeuvre designe la forme de l'oeuvre preferee pour y apporter des "
    "modifications. Pour une oeuvre executable, le code source complet designe la totalite du "
    "code source de tous les modules qu'elle contient, plus tous les fichiers de definition "
    "d'interface associes, plus les scripts utilises pour controler la compilation et "
    "l'installation de l'executable. Toutefois, par exception speciale, le code source "
    "distribue n'a pas besoin d'inclure ce qui est normalement distribue (sous forme de source "
    "ou de binaire) avec les composants principaux (compilateur, noyau, etc.) du systeme "
    "d'exploitation sur lequel l'executable tourne, a moins que ce composant lui-meme "
    "n'accompagne l'executable.\n"
    "\n"
    "Si la distribution d'un executable ou d'un code objet se fait en offrant un acces "
    "permettant de le copier depuis un endroit designe, alors offrir un acces equivalent "
    "permettant de copier le code source depuis le meme endroit compte comme une distribution "
    "du code source, meme si les tiers ne sont pas contraints de copier le source en meme "
    "temps que le code objet.\n"
    "\n"
    "4. Vous ne pouvez copier, modifier, sous-licencier ou distribuer le Programme que dans "
    "les conditions expressement prevues par la presente Licence. Toute autre tentative de "
    "copier, modifier, sous-licencier ou distribuer le Programme est nulle et mettra "
    "automatiquement fin a vos droits au titre de la presente Licence. Toutefois, les parties "
    "qui ont recu de vous des copies ou des droits au titre de la presente Licence ne verront "
    "pas leurs licences resiliees tant qu'elles la respectent pleinement.\n"
    "\n"
    "5. Vous n'etes pas tenu d'accepter la presente Licence, puisque vous ne l'avez pas "
    "signee. Cependant, rien d'autre ne vous accorde l'autorisation de modifier ou de "
    "distribuer le Programme ou ses oeuvres derivees. Ces actes sont interdits par la loi si "
    "vous n'acceptez pas la presente Licence. Par consequent, en modifiant ou en distribuant "
    "le Programme (ou toute oeuvre basee sur le Programme), vous indiquez que vous acceptez la "
    "presente Licence pour ce faire, ainsi que tous ses termes et conditions de copie, de "
    "distribution ou de modification du Programme ou des oeuvres basees sur lui.\n"
    "\n"
    "6. Chaque fois que vous redistribuez le Programme (ou toute oeuvre basee sur le "
    "Programme), le destinataire recoit automatiquement du concedant d'origine une licence lui "
    "permettant de copier, distribuer ou modifier le Programme selon les presents termes et "
    "conditions. Vous ne pouvez imposer aucune autre restriction a l'exercice par les "
    "destinataires des droits accordes ici. Vous n'etes pas responsable de faire respecter la "
    "presente Licence par des tiers.\n"
    "\n"
    "7. Si, par suite d'une decision de justice, d'une allegation de violation de brevet ou "
    "pour toute autre raison (non limitee aux questions de brevets), des conditions vous sont "
    "imposees (par decision de justice, accord ou autrement) qui contredisent les conditions "
    "de la presente Licence, elles ne vous dispensent pas des conditions de la presente "
    "Licence. Si vous ne pouvez pas distribuer le Programme de facon a satisfaire "
    "simultanement vos obligations au titre de la presente Licence et toute autre obligation "
    "pertinente, alors vous ne pouvez pas du tout le distribuer. Par exemple, si une licence "
    "de brevet ne permettait pas la redistribution du Programme sans redevance par tous ceux "
    "qui en recoivent des copies directement ou indirectement par votre intermediaire, alors "
    "le seul moyen de satisfaire a la fois cette licence et la presente Licence serait de vous "
    "abstenir entierement de distribuer le Programme.\n"
    "\n"
    "Si une partie quelconque de cet article est jugee invalide ou inapplicable dans une "
    "circonstance particuliere, le reste de l'article est destine a s'appliquer, et l'article "
    "dans son ensemble est destine a s'appliquer dans les autres circonstances.\n"
    "\n"
    "Cet article n'a pas pour but de vous inciter a enfreindre des brevets ou d'autres droits "
    "de propriete, ni a contester la validite de tels droits ; cet article a pour seul but de "
    "proteger l'integrite du systeme de distribution du logiciel libre, qui repose sur la "
    "pratique des licences publiques. De nombreuses personnes ont genereusement contribue a la "
    "large gamme de logiciels distribues par ce systeme en comptant sur son application "
    "coherente ; il appartient a l'auteur ou au donateur de decider s'il souhaite distribuer "
    "un logiciel par un autre systeme, et un titulaire de licence ne peut pas imposer ce "
    "choix.\n"
    "\n"
    "Cet article a pour but de rendre parfaitement clair ce que l'on considere comme une "
    "consequence du reste de la presente Licence.\n"
    "\n"
    "8. Si la distribution et/ou l'utilisation du Programme est restreinte dans certains pays, "
    "soit par des brevets, soit par des interfaces protegees par copyright, le titulaire du "
    "copyright d'origine qui place le Programme sous la presente Licence peut ajouter une "
    "limitation geographique explicite de distribution excluant ces pays, de sorte que la "
    "distribution ne soit permise que dans ou entre les pays non exclus. Dans ce cas, la "
    "presente Licence inclut cette limitation comme si elle etait ecrite dans le corps de la "
    "presente Licence.\n"
    "\n"
    "9. La Free Software Foundation peut publier de temps a autre des versions revisees et/ou "
    "nouvelles de la Licence Publique Generale. Ces nouvelles versions seront semblables dans "
    "leur esprit a la presente version, mais pourront en differer dans le detail pour traiter "
    "de nouveaux problemes ou de nouvelles preoccupations.\n"
    "\n"
    "Chaque version recoit un numero de version distinctif. Si le Programme indique un numero "
    "de version de la presente Licence qui s'applique a lui et a \"toute version ulterieure\", "
    "vous avez le choix de suivre les termes et conditions soit de cette version, soit de "
    "toute version ulterieure publiee par la Free Software Foundation. Si le Programme "
    "n'indique pas de numero de version de la presente Licence, vous pouvez choisir toute "
    "version publiee par la Free Software Foundation.\n"
    "\n"
    "10. Si vous souhaitez incorporer des parties du Programme dans d'autres programmes libres "
    "dont les conditions de distribution sont differentes, ecrivez a l'auteur pour lui en "
    "demander l'autorisation. Pour un logiciel dont le copyright appartient a la Free Software "
    "Foundation, ecrivez a la Free Software Foundation ; nous faisons parfois des exceptions. "
    "Notre decision sera guidee par deux objectifs : preserver le statut libre de tous les "
    "derives de nos logiciels libres, et promouvoir le partage et la reutilisation des "
    "logiciels en general.\n"
    "\n"
    "ABSENCE DE GARANTIE\n"
    "\n"
    "11. COMME LE PROGRAMME EST CONCEDE GRATUITEMENT, IL N'EST COUVERT PAR AUCUNE GARANTIE, "
    "DANS LA MESURE PERMISE PAR LA LOI APPLICABLE. SAUF MENTION CONTRAIRE ECRITE, LES "
    "TITULAIRES DU COPYRIGHT ET/OU LES AUTRES PARTIES FOURNISSENT LE PROGRAMME \"EN L'ETAT\", "
    "SANS GARANTIE D'AUCUNE SORTE, EXPRESSE OU IMPLICITE, Y COMPRIS, MAIS SANS S'Y LIMITER, "
    "LES GARANTIES IMPLICITES DE QUALITE MARCHANDE ET D'ADEQUATION A UN USAGE PARTICULIER. "
    "VOUS ASSUMEZ LA TOTALITE DU RISQUE QUANT A LA QUALITE ET AUX PERFORMANCES DU PROGRAMME. "
    "SI LE PROGRAMME SE REVELE DEFECTUEUX, VOUS ASSUMEZ LE COUT DE TOUS LES ENTRETIENS, "
    "REPARATIONS OU CORRECTIONS NECESSAIRES.\n"
    "\n"
    "12. EN AUCUN CAS, SAUF SI LA LOI APPLICABLE L'EXIGE OU SI CELA A ETE CONVENU PAR ECRIT, "
    "UN TITULAIRE DU COPYRIGHT OU TOUTE AUTRE PARTIE SUSCEPTIBLE DE MODIFIER ET/OU DE "
    "REDISTRIBUER LE PROGRAMME COMME IL EST PERMIS CI-DESSUS NE POURRA ETRE TENU RESPONSABLE "
    "ENVERS VOUS DE DOMMAGES, Y COMPRIS LES DOMMAGES GENERAUX, SPECIAUX, ACCESSOIRES OU "
    "INDIRECTS RESULTANT DE L'UTILISATION OU DE L'IMPOSSIBILITE D'UTILISER LE PROGRAMME (Y "
    "COMPRIS, MAIS SANS S'Y LIMITER, LA PERTE DE DONNEES, DES DONNEES RENDUES INEXACTES, DES "
    "PERTES SUBIES PAR VOUS OU PAR DES TIERS OU UNE INCAPACITE DU PROGRAMME A FONCTIONNER AVEC "
    "D'AUTRES PROGRAMMES), MEME SI CE TITULAIRE OU CETTE AUTRE PARTIE A ETE AVERTI DE LA "
    "POSSIBILITE DE TELS DOMMAGES.\n"
    "\n"
    "FIN DES TERMES ET CONDITIONS\n"
    "\n"
    "Comment appliquer ces termes a vos nouveaux programmes\n"
    "\n"
    "Si vous developpez un nouveau programme et que vous voulez qu'il soit de la plus grande "
    "utilite possible pour le public, le meilleur moyen d'y parvenir est d'en faire un "
    "logiciel libre que chacun peut redistribuer et modifier selon ces termes.\n"
    "\n"
    "Pour cela, joignez les notices suivantes au programme. Le plus sur est de les placer au "
    "debut de chaque fichier source, pour signaler le plus efficacement l'exclusion de "
    "garantie ; et chaque fichier devrait comporter au moins la ligne de \"copyright\" et une "
    "indication de l'endroit ou se trouve la notice complete.\n"
    "\n"
    "<une ligne donnant le nom du programme et une breve idee de ce qu'il fait.>\n"
    "Copyright (C) <annee> <nom de l'auteur>\n"
    "\n"
    NOTICE
    "\n"
    "Ajoutez aussi des informations sur la maniere de vous contacter par courrier electronique "
    "et postal.\n"
    "\n"
    "Si le programme est interactif, faites-lui afficher une courte notice comme celle-ci "
    "lorsqu'il demarre en mode interactif :\n"
    "\n"
    "Gnomovision version 69, Copyright (C) annee nom de l'auteur\n"
    "Gnomovision n'est couvert par ABSOLUMENT AUCUNE GARANTIE ; pour les details, tapez `show "
    "w'.\n"
    "Ceci est un logiciel libre, et vous pouvez le redistribuer\n"
    "sous certaines conditions ; tapez `show c' pour les details.\n"
    "\n"
    "Les commandes hypothetiques `show w' et `show c' devraient afficher les parties "
    "appropriees de la Licence Publique Generale. Bien entendu, les commandes que vous "
    "utilisez peuvent porter d'autres noms que `show w' et `show c' ; il peut meme s'agir de "
    "clics de souris ou d'elements de menu, selon ce qui convient a votre programme.\n"
    "\n"
    "Vous devriez aussi demander a votre employeur (si vous travaillez comme programmeur) ou a "
    "votre ecole, le cas echeant, de signer une \"renonciation au copyright\" pour le "
    "programme, si necessaire. Voici un exemple ; changez les noms :\n"
    "\n"
    "Yoyodyne, Inc., renonce par la presente a tout droit de copyright sur le programme "
    "`Gnomovision' (qui fait des avances aux compilateurs) ecrit par James Hacker.\n"
    "\n"
    "<signature de Ty Coon>, 1er avril 1989\n"
    "Ty Coon, President du Vice\n"
    "\n"
    "La presente Licence Publique Generale ne permet pas d'incorporer votre programme dans des "
    "programmes proprietaires. Si votre programme est une bibliotheque de sous-programmes, "
    "vous pouvez juger plus utile de permettre la liaison d'applications proprietaires avec la "
    "bibliotheque. Si c'est ce que vous voulez faire, utilisez la Licence Publique Generale "
    "Limitee GNU au lieu de la presente Licence.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel par Brakka\n\n"
    "v" QX_VERSION " \n\n"
    "compilee le " __DATE__ " a " __TIME__ "\n\n"
    "Plus d'informations sur " QX_LANG_HOME_PAGE;

// The page address gets a line of its own because the piece before it ends with "\n" and "\n\n"
// follows it. QX_LANG_SUCCESSOR_PAGE must expand to a string literal for the pieces to join. The
// text reaches callers through id 185, and changing the macro changes the address here without
// touching the sentence around it.
const char SUCCESSOR_NOTICE[] =
    "Cette version d'Ondrel est obsolete. Pensez a passer a Tessaline, le nouveau jeu de "
    "Brakka, disponible a l'adresse :\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "Cette version reste disponible et peut etre jouee librement, mais seules les failles de "
    "securite majeures seront corrigees, et aucun changement majeur n'est a attendre.";

const char *const MARKER = "??? fr";

}  // namespace

namespace {

constexpr qx_lang_fill TEXTS = [] {
  qx_lang_fill t;
  t[QX_TEXT_LANGUAGE_NAME] = "Francais";
  t[QX_TEXT_WINDOW_TITLE] = "Ondrel " QX_VERSION;
  t[QX_TEXT_ABOUT_CREDITS_PAGE] = CREDITS;
  t[QX_TEXT_ABOUT_RIGHTS_PAGE] = RIGHTS;
  t[QX_TEXT_ABOUT_LICENSE_PAGE] = LICENSE;
  t[QX_TEXT_ABOUT_VERSION_PAGE] = VERSION;
  t[QX_TEXT_MAIN_PLAY] = "Jouer";
  t[QX_TEXT_MAIN_NET_GAME] = "Jeu en reseau";
  t[QX_TEXT_MAIN_MAP] = "Carte";
  t[QX_TEXT_MAIN_TEAMS] = "Equipes";
  t[QX_TEXT_MAIN_OPTIONS] = "Options";
  t[QX_TEXT_MAIN_ABOUT] = "A propos";
  t[QX_TEXT_UNUSED_EXIT_1] = "Quitter";
  t[QX_TEXT_QUIT_EXIT_TO_DOS] = "Quitter vers DOS";
  t[QX_TEXT_UNUSED_EXIT_2] = "Quitter";
  t[QX_TEXT_UNUSED_EXIT_3] = "Quitter";
  t[QX_TEXT_QUIT_BACK_TO_QX] = "Retour a QX";
  t[QX_TEXT_QUICK_QUIT] = "Quitter";
  t[QX_TEXT_QUICK_BACK] = "Retour";
  t[QX_TEXT_QUICK_PLAY] = "Jouer";
  t[QX_TEXT_QUICK_MAIN] = "Menu";
  t[QX_TEXT_PLAY_GET_READY] = "Preparez-vous !";
  t[QX_TEXT_NETGAME_START] = "Lancer la partie";
  t[QX_TEXT_NETGAME_SERVER_ADDRESS] = "Adr. serveur";
  t[QX_TEXT_NETGAME_SERVER_PORT] = "Port serveur";
  t[QX_TEXT_NETGAME_SEARCH_INTERNET] = "Chercher des parties sur internet";
  t[QX_TEXT_NETGAME_PASSWORD] = "Mot de passe (*)";
  t[QX_TEXT_NETGAME_PASSWORD_WARNING] =
      "(*) ATTENTION ! Choisissez un mot de passe faible, comme \"bonjour\" : il est stocke "
      "sur le disque dur et envoye au serveur en clair.";
  t[QX_TEXT_LANGUAGE_AUTOMATIC] = "Automatique";
  t[QX_TEXT_TEAM_OFF] = "Aucun";
  t[QX_TEXT_TEAM_HUMAN] = "Humain";
  t[QX_TEXT_TEAM_CPU] = "Ordi";
  t[QX_TEXT_OPTIONS_GRAPHICS] = "Graphismes";
  t[QX_TEXT_OPTIONS_SOUND] = "Son";
  t[QX_TEXT_OPTIONS_RULES] = "Regles";
  t[QX_TEXT_OPTIONS_SPEEDS] = "Vitesses";
  t[QX_TEXT_OPTIONS_CONTROLS] = "Controles";
  t[QX_TEXT_OPTIONS_LANGUAGE] = "Langue";
  t[QX_TEXT_OPTIONS_DEFAULTS] = "Par defaut";
  t[QX_TEXT_GRAPHICS_GAME] = "Jeu";
  t[QX_TEXT_GRAPHICS_MENU] = "Menu";
  t[QX_TEXT_GRAPHICS_ON] = "Actif";
  t[QX_TEXT_GRAPHICS_OFF] = "Inactif";
  t[QX_TEXT_GRAPHICS_FULLSCREEN] = "Plein ecran";
  t[QX_TEXT_GRAPHICS_WINDOWED] = "Fenetre";
  t[QX_TEXT_GRAPHICS_ADVANCED] = "Avance";
  t[QX_TEXT_GRAPHICS_VIDEO_MODE] = "Mode video";
  t[QX_TEXT_GRAPHICS_BRIGHTNESS] = "Luminosite";
  t[QX_TEXT_GRAPHICS_VIEWPORT_SIZE] = "Taille de la vue";
  t[QX_TEXT_GRAPHICS_PAGE_FLIPPING] = "Double tampon";
  t[QX_TEXT_GRAPHICS_WAVES] = "Vagues (F4)";
  t[QX_TEXT_SOUND_FX] = "Effets sonores";
  t[QX_TEXT_SOUND_CLICK] = "Clic";
  t[QX_TEXT_SOUND_GAME_WATER] = "Eau en jeu";
  t[QX_TEXT_SOUND_MENU_WATER] = "Eau du menu";
  t[QX_TEXT_SOUND_MUSIC] = "Musique";
  t[QX_TEXT_RULES_TIME] = "Temps";
  t[QX_TEXT_RULES_ADVANCED] = "Avance";
  t[QX_TEXT_RULES_ARMY_SIZE] = "Taille armee";
  t[QX_TEXT_RULES_CURSOR] = "Curseur";
  t[QX_TEXT_RULES_DEFAULTS] = "Par defaut";
  t[QX_TEXT_RULES_MIN] = "Min ";
  t[QX_TEXT_ADVANCED_ATTACK] = "Attaque";
  t[QX_TEXT_ADVANCED_DEFENSE] = "Defense";
  t[QX_TEXT_ADVANCED_BASE_HEALTH] = "Sante de base";
  t[QX_TEXT_ADVANCED_WINNER_HELP] = "Aide au gagnant";
  t[QX_TEXT_ADVANCED_CPU_STRENGTH] = "Force ordi";
  t[QX_TEXT_ADVANCED_CPU_VS_HUMAN] = "Ordi vs humain";
  t[QX_TEXT_ADVANCED_ALWAYS] = "Toujours";
  t[QX_TEXT_ADVANCED_RANDOM] = "Au hasard";
  t[QX_TEXT_ADVANCED_NEVER] = "Jamais";
  t[QX_TEXT_ADVANCED_ALGORITHM] = "Algorithme";
  t[QX_TEXT_ADVANCED_ASSEMBLY] = "Assembleur";
  t[QX_TEXT_ADVANCED_PORTABLE] = "C++ portable";
  t[QX_TEXT_ADVANCED_NET_BOTS] = "Bots en reseau";
  t[QX_TEXT_ADVANCED_YES] = "Oui";
  t[QX_TEXT_ADVANCED_NO] = "Non";
  t[QX_TEXT_SPEEDS_FRAMES_PER_SEC] = "images/s";
  t[QX_TEXT_SPEEDS_NO_FPS_LIMIT] = "Img/s illimitees";
  t[QX_TEXT_SPEEDS_ROUNDS_PER_SEC] = "tours/s";
  t[QX_TEXT_SPEEDS_NO_RPS_LIMIT] = "Tours/s illimites";
  t[QX_TEXT_CONTROLS_JOYSTICK] = "Manette";
  t[QX_TEXT_CONTROLS_JOYSTICK_OFF] = "Aucune";
  t[QX_TEXT_CONTROLS_TWO_JOYSTICKS] = "2 manettes";
  t[QX_TEXT_CONTROLS_FOUR_BUTTONS] = "4 boutons";
  t[QX_TEXT_CONTROLS_STANDARD] = "Standard";
  t[QX_TEXT_CONTROLS_MOUSE_SENSIBILITY] = "Sensibilite de la souris en jeu";
  t[QX_TEXT_ABOUT_CREDITS] = "Credits";
  t[QX_TEXT_ABOUT_RIGHTS] = "Droits";
  t[QX_TEXT_ABOUT_LICENSE] = "Licence";
  t[QX_TEXT_ABOUT_VERSION] = "Version";
  t[QX_TEXT_INTERNET_REFRESH] = "Actualiser";
  t[QX_TEXT_INTERNET_JOIN_NOW] = "Rejoindre";
  t[QX_TEXT_INTERNET_PORT] = "Port";
  t[QX_TEXT_INTERNET_PASSWORD] = "Mot de passe";
  t[QX_TEXT_INTERNET_YES] = "oui";
  t[QX_TEXT_INTERNET_NO] = "non";
  t[QX_TEXT_INTERNET_UPTIME] = "En ligne";
  t[QX_TEXT_INTERNET_DAYS] = "jours";
  t[QX_TEXT_INTERNET_DAY] = "jour";
  t[QX_TEXT_INTERNET_HOURS] = "h";
  t[QX_TEXT_INTERNET_MINUTES] = "min";
  t[QX_TEXT_INTERNET_SECONDS] = "s";
  t[QX_TEXT_INTERNET_UNREACHABLE] = "Injoignable";
  t[QX_TEXT_INTERNET_PING] = "Ping";
  t[QX_TEXT_INTERNET_MS] = "ms";
  t[QX_TEXT_WAVE_AMPLI] = "Ampli";
  t[QX_TEXT_WAVE_NUMBER] = "Nombre";
  t[QX_TEXT_WAVE_SPEED] = "Vitesse";
  t[QX_TEXT_WAVE_WX] = "WX";
  t[QX_TEXT_WAVE_HY] = "HY";
  t[QX_TEXT_WAVE_WY] = "WY";
  t[QX_TEXT_WAVE_HX] = "HX";
  t[QX_TEXT_LOBBY_START_NOW] = "Commencer";
  t[QX_TEXT_LOBBY_WAITING] = "En attente...";
  t[QX_TEXT_LOBBY_WAITING_FOR] = "Il manque ";
  t[QX_TEXT_LOBBY_TEAMS] = " equipe(s)";
  t[QX_TEXT_LOBBY_SEND_MESSAGE] = "Envoyer message";
  t[QX_TEXT_NET_CONNECT] = "Connexion";
  t[QX_TEXT_NET_PING] = "Ping";
  t[QX_TEXT_NET_CHECK_PROGRAM] = "Verif. programme";
  t[QX_TEXT_NET_CHECK_VERSION] = "Verif. version";
  t[QX_TEXT_NET_PASSWORD] = "Mot de passe";
  t[QX_TEXT_NET_FREE_TEAMS] = "Equipes libres ?";
  t[QX_TEXT_NET_RESERVE_TEAMS] = "Reserver equipes";
  t[QX_TEXT_NET_SEND_CONFIG] = "Envoi config";
  t[QX_TEXT_NET_SEND_MAP] = "Envoi carte";
  t[QX_TEXT_NET_WAITING] = "En attente...";
  t[QX_TEXT_NET_WHO_PLAYS] = "Qui joue ?";
  t[QX_TEXT_NET_RECEIVE_CONFIG] = "Reception config";
  t[QX_TEXT_NET_RECEIVE_MAP] = "Reception carte";
  t[QX_TEXT_MAP_DEFAULT_TEXTURE] = "Texture par defaut";
  t[QX_TEXT_MAP_ON] = "Actif";
  t[QX_TEXT_MAP_OFF] = "Inactif";
  t[QX_TEXT_MAP_RANDOM] = "Carte aleatoire";
  t[QX_TEXT_DEBUG_FRAMES_PER_SEC] = "images/s ";
  t[QX_TEXT_DEBUG_ROUNDS_PER_SEC] = "tours/s ";
  t[QX_TEXT_DEBUG_CALC_SHARE] = "% calcul ";
  t[QX_TEXT_DEBUG_DISPLAY_SHARE] = "% affichage ";
  t[QX_TEXT_DEBUG_SPREAD_GRAD_TIME] = "Temps calc gradient ";
  t[QX_TEXT_DEBUG_MOVE_ARMY_TIME] = "Temps mouv. armee ";
  t[QX_TEXT_DEBUG_DISPLAY_TIME] = "Temps affichage ";
  t[QX_TEXT_DEBUG_FLIP_TIME] = "Temps bascule ";
  t[QX_TEXT_DEBUG_OTHER_CALC_TIME] = "Temps autres calculs ";
  t[QX_TEXT_DEBUG_GLOBAL_TIME] = "Temps global ";
  t[QX_TEXT_DEBUG_STANDARD_DISPLAY] = "Affichage normal";
  t[QX_TEXT_DEBUG_GRADIENT_1] = "Gradient 1";
  t[QX_TEXT_DEBUG_GRADIENT_2] = "Gradient 2";
  t[QX_TEXT_DEBUG_GRADIENT_3] = "Gradient 3";
  t[QX_TEXT_DEBUG_GRADIENT_4] = "Gradient 4";
  t[QX_TEXT_DEBUG_GRADIENT_5] = "Gradient 5";
  t[QX_TEXT_DEBUG_GRADIENT_6] = "Gradient 6";
  t[QX_TEXT_DEBUG_MESH_SIZE] = "Taille du maillage";
  t[QX_TEXT_DEBUG_MESH_STRUCTURE] = "Structure du maillage";
  t[QX_TEXT_DEBUG_PAUSE_OFF] = "Pause desactivee";
  t[QX_TEXT_DEBUG_PAUSE_ON] = "Pause activee";
  t[QX_TEXT_DEBUG_WAVES_OFF] = "Effets de vagues desactives";
  t[QX_TEXT_DEBUG_WAVES_ON] = "Effets de vagues actives";
  t[QX_TEXT_DEBUG_CAPTURE_OFF] = "Capture video desactivee";
  t[QX_TEXT_DEBUG_CAPTURE_ON] = "Capture video activee";
  t[QX_TEXT_SCORE_WINNER] = "Gagnant";
  t[QX_TEXT_BATTLE_BACK_MEM_FAIL] = "Echec mem fond";
  t[QX_TEXT_BATTLE_DISP_MEM_FAIL] = "Echec mem affichage";
  t[QX_TEXT_BATTLE_MESH_MEM_FAIL] = "Echec mem maillage";
  t[QX_TEXT_BATTLE_AREA_MEM_FAIL] = "Echec mem zone";
  t[QX_TEXT_BATTLE_ARMY_MEM_FAIL] = "Echec mem armee";
  t[QX_TEXT_ERROR_NOT_ENOUGH_TEAMS] =
      "Pas assez d'equipes.\nVous devez choisir au moins 2 equipes dans le menu \"Equipes\".";
  t[QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA] = "Pas assez de memoire pour agrandir le niveau.\n"
      "Choisissez un niveau plus petit ou consultez la documentation et essayez des "
      "options de ligne de commande telles que \"-mem n\".";
  t[QX_TEXT_ERROR_GRAPHICS_INIT_FAILED] = "Impossible de demarrer le mode graphique";
  t[QX_TEXT_ERROR_NO_NETWORK_SUPPORT] = "Pas de support reseau sur cette plate-forme.\nSeuls Windows et UNIX l'ont.";
  t[QX_TEXT_ERROR_UNABLE_TO_CONNECT] = "Impossible de se connecter au serveur.\n"
      "Il n'est peut-etre pas bien configure, ou vous etes derriere un pare-feu qui "
      "interdit la connexion.";
  t[QX_TEXT_ERROR_NOT_A_ONDREL_SERVER] =
      "Impossible de communiquer avec le serveur.\nCe ne semble pas etre un serveur Ondrel.";
  t[QX_TEXT_ERROR_WRONG_VERSION] = "Versions client/serveur differentes.\n"
      "Le serveur et le client doivent avoir la meme version (la version de ce client est "
      "\"" QX_VERSION "\").";
  t[QX_TEXT_ERROR_NETWORK_PROBLEM] = "Une erreur reseau s'est produite.\n"
      "Cela arrive souvent quand la connexion avec le serveur est trop lente ou simplement "
      "perdue.";
  t[QX_TEXT_ERROR_CANT_SEND_MAP] = "Impossible d'envoyer la carte au serveur.";
  t[QX_TEXT_ERROR_CANT_RECEIVE_MAP] = "Impossible de recevoir la carte du serveur.";
  t[QX_TEXT_ERROR_SERVER_FULL] = "Ce serveur est plein et n'accepte pas de nouvelles equipes pour l'instant.";
  t[QX_TEXT_ERROR_BAD_PASSWORD] = "Mot de passe incorrect.";
  t[QX_TEXT_ERROR_BAD_CONFIG_RANGE] =
      "Un des parametres de configuration est hors limites. Soit il y a un bogue dans le "
      "jeu, soit quelqu'un triche et/ou essaie de pirater quelque chose.";
  t[QX_TEXT_UNUSED_INIT_FAILED] = "Echec de l'initialisation.";
  t[QX_TEXT_UNUSED_NO_BITMAP_MEMORY] = "Pas assez de memoire pour les bitmaps.";
  t[QX_TEXT_UNUSED_NO_MEMORY] = "Pas assez de memoire.";
  t[QX_TEXT_UNUSED_DATAFILE_FAILED] = "Impossible de charger le fichier de donnees. Ondrel est-il bien installe ?";
  t[QX_TEXT_UNUSED_CUSTOM_DATA_FAILED] = "Impossible de charger les donnees personnalisees.";
  t[QX_TEXT_UNUSED_GRAPHICS_FAILED] = "Impossible d'initialiser les graphismes.";
  t[QX_TEXT_SUCCESSOR_NOTICE] = SUCCESSOR_NOTICE;
  t[QX_TEXT_SUCCESSOR_OK] = "OK";
  t[QX_TEXT_ERROR_NO_RANDOM_MAP] =
      "Impossible de creer une carte aleatoire.\nLe generateur de cartes n'a pas pu etre lance, ou aucune des cartes qu'il a dessinees n'est jouable.";
  return t;
}();
static_assert(TEXTS.each_text_once(), "every French text is set once");

}  // namespace

void qx_langfr_init() { QX_LANGFR_DATA = TEXTS.table(); }

const char *qx_langfr_string(int id) { return qx_lang_lookup(QX_LANGFR_DATA.data(), id, MARKER); }

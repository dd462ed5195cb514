// French texts, id for id as the English table.
#include "game/lang.h"

namespace {

// Supplies the French texts through the same pair of functions as the other languages:
// qx_langfr_init fills a table of string pointers, and qx_langfr_string looks up one id in it
// through qx_lang_lookup. The init call has to come first, because the static table starts out
// with null entries. The long pages are constants of this file, and the table stores their
// addresses, not copies. Unlike the Danish table, this one takes no text from langen.cpp, so
// changes to the English wording reach it by hand only.
const char *QX_LANGFR_DATA[QX_LANG_TEXT_NUMBER];

// Accents are left out here and in the table, as in "Idee" and "francaise", which keeps the texts
// in plain ASCII with one byte per character.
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

// "la page Licence" names the label in t[89], and "ci-dessous" points to the closing line, so
// neither can be changed or moved alone.
const char RIGHTS[] =
    "Ondrel - un jeu de guerre multijoueur\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "Ondrel est un logiciel libre : vous pouvez le redistribuer et le modifier selon les "
    "termes de la Licence Ondrel, affichee a la page Licence.\n\n"
    "Ondrel est fourni SANS AUCUNE GARANTIE, pas meme la garantie implicite de qualite "
    "marchande ou d'adequation a un usage particulier. Voir la licence pour plus de details.\n\n"
    "Une copie de la licence accompagne Ondrel ; elle peut aussi etre obtenue sur la page "
    "d'accueil ci-dessous.\n\n"
    "Plus d'informations sur " QX_LANG_HOME_PAGE;

// The opening note says that this translation has no legal force and that the English text alone
// counts. It has to stay in front of the clauses, since the French table does not hold the English
// licence itself.
const char LICENSE[] =
    "Note du traducteur : cette traduction n'a aucune valeur juridique ; seul le texte anglais "
    "de la licence fait foi.\n\n"
    "LA LICENCE ONDREL\n\n"
    "Copyright (C) 2001-2025 Brakka\n\n"
    "1. Autorisation. Toute personne qui obtient une copie d'Ondrel peut l'utiliser, la copier, "
    "la modifier et la redistribuer, sous forme de source ou de binaire, gratuitement et pour "
    "tout usage, aux conditions ci-dessous.\n\n"
    "2. Mentions. Toute copie, modifiee ou non, doit porter la mention de copyright ci-dessus "
    "et cette licence.\n\n"
    "3. Modifications. Une version modifiee doit indiquer qu'elle a ete modifiee, et par qui, "
    "et ne doit pas etre presentee comme le programme original.\n\n"
    "4. Source. Quiconque distribue Ondrel ou une version modifiee sous forme binaire doit "
    "aussi en proposer le code source complet sous cette licence.\n\n"
    "5. Absence de garantie. Ondrel est fourni \"tel quel\", sans garantie d'aucune sorte, "
    "expresse ou implicite, y compris les garanties de qualite marchande, d'adequation a un "
    "usage particulier et d'absence de contrefacon.\n\n"
    "6. Absence de responsabilite. En aucun cas les auteurs ou le titulaire du copyright ne "
    "pourront etre tenus responsables d'une reclamation, d'un dommage ou de toute autre "
    "responsabilite decoulant de l'utilisation d'Ondrel ou de toute autre operation le "
    "concernant.";

// Each language module carries the date and time at which it was built.
const char VERSION[] =
    "Ondrel par Brakka\n\n"
    "v5.6.5 \n\n"
    "compilee le " __DATE__ " a " __TIME__ "\n\n"
    "Plus d'informations sur " QX_LANG_HOME_PAGE;

// A translation of QX_LANGEN_SUCCESSOR_NOTICE. The page address comes from the shared macro and
// follows a change by itself, but the sentences around it do not.
const char SUCCESSOR_NOTICE[] =
    "Cette version d'Ondrel est obsolete. Pensez a passer a Tessaline, le nouveau jeu de "
    "Brakka, disponible a l'adresse :\n"
    QX_LANG_SUCCESSOR_PAGE "\n\n"
    "Cette version reste disponible et peut etre jouee librement, mais seules les failles de "
    "securite majeures seront corrigees, et aucun changement majeur n'est a attendre.";

const char *const MARKER = "??? fr";

}  // namespace

// Assigns ids 0 to 186 one by one. The order of the lines does not matter, but each index does: a
// text under the wrong id compiles and then appears in the wrong place.
void qx_langfr_init() {
  auto &t = QX_LANGFR_DATA;
  // The language's name is written in the language itself, as "Dansk" and "English" are in their
  // tables.
  t[0] = "Francais";
  t[1] = "Ondrel 5.6.5";
  t[2] = CREDITS;
  t[3] = RIGHTS;
  t[4] = LICENSE;
  t[5] = VERSION;
  t[6] = "Jouer";
  t[7] = "Jeu en reseau";
  t[8] = "Carte";
  t[9] = "Equipes";
  t[10] = "Options";
  t[11] = "A propos";
  t[12] = "Quitter";
  t[13] = "Quitter vers DOS";
  t[14] = "Quitter";
  t[15] = "Quitter";
  t[16] = "Retour a QX";
  t[17] = "Quitter";
  t[18] = "Retour";
  t[19] = "Jouer";
  t[20] = "Menu";
  // French puts a space before "!", "?" and ":". It is an ordinary space here, so it counts
  // towards the length of the text and is a possible place for a line break.
  t[21] = "Preparez-vous !";
  t[22] = "Lancer la partie";
  t[23] = "Adr. serveur";
  t[24] = "Port serveur";
  t[25] = "Chercher des parties sur internet";
  t[26] = "Mot de passe (*)";
  t[27] = "(*) ATTENTION ! Choisissez un mot de passe faible, comme \"bonjour\" : il est stocke "
          "sur le disque dur et envoye au serveur en clair.";
  t[28] = "Automatique";
  // English has "Off" at ids 29, 42 and 82, while French needs three words: "Aucun" here,
  // "Inactif" at id 42, and the feminine "Aucune" at id 82 to agree with "manette". This is why
  // equal English texts keep separate ids.
  t[29] = "Aucun";
  t[30] = "Humain";
  t[31] = "Ordi";
  t[32] = "Graphismes";
  t[33] = "Son";
  t[34] = "Regles";
  t[35] = "Vitesses";
  t[36] = "Controles";
  t[37] = "Langue";
  t[38] = "Par defaut";
  t[39] = "Jeu";
  t[40] = "Menu";
  t[41] = "Actif";
  t[42] = "Inactif";
  t[43] = "Plein ecran";
  t[44] = "Fenetre";
  t[45] = "Avance";
  t[46] = "Mode video";
  t[47] = "Luminosite";
  t[48] = "Taille de la vue";
  t[49] = "Double tampon";
  t[50] = "Vagues (F4)";
  t[51] = "Effets sonores";
  t[52] = "Clic";
  t[53] = "Eau en jeu";
  t[54] = "Eau du menu";
  t[55] = "Musique";
  t[56] = "Temps";
  t[57] = "Avance";
  t[58] = "Taille armee";
  t[59] = "Curseur";
  t[60] = "Par defaut";
  t[61] = "Min ";
  t[62] = "Attaque";
  t[63] = "Defense";
  t[64] = "Sante de base";
  t[65] = "Aide au gagnant";
  t[66] = "Force ordi";
  t[67] = "Ordi contre humain";
  t[68] = "Toujours";
  t[69] = "Au hasard";
  t[70] = "Jamais";
  t[71] = "Algorithme";
  t[72] = "Assembleur";
  t[73] = "C++ portable";
  t[74] = "Bots en reseau";
  t[75] = "Oui";
  t[76] = "Non";
  t[77] = "images/s";
  t[78] = "Images/s illimitees";
  t[79] = "tours/s";
  t[80] = "Tours/s illimites";
  t[81] = "Manette";
  t[82] = "Aucune";
  t[83] = "2 manettes";
  t[84] = "4 boutons";
  t[85] = "Standard";
  t[86] = "Sensibilite de la souris en jeu";
  t[87] = "Credits";
  t[88] = "Droits";
  t[89] = "Licence";
  t[90] = "Version";
  t[91] = "Actualiser";
  t[92] = "Rejoindre";
  t[93] = "Port";
  t[94] = "Mot de passe";
  // Lower case, unlike "Oui" and "Non" at ids 75 and 76, so the two pairs cannot be merged.
  t[95] = "oui";
  t[96] = "non";
  t[97] = "Actif depuis";
  // The plural is id 98 and the singular id 99, as in the English table; the order must match
  // across languages.
  t[98] = "jours";
  t[99] = "jour";
  t[100] = "h";
  t[101] = "min";
  t[102] = "s";
  t[103] = "Injoignable";
  t[104] = "Ping";
  t[105] = "ms";
  t[106] = "Ampli";
  t[107] = "Nombre";
  t[108] = "Vitesse";
  t[109] = "WX";
  t[110] = "HY";
  t[111] = "WY";
  t[112] = "HX";
  t[113] = "Commencer";
  t[114] = "En attente...";
  // Worded differently from the English "Waiting for ", but it still leaves the number in the same
  // place: with a 2 in between, ids 115 and 116 give "Il manque 2 equipe(s)".
  t[115] = "Il manque ";
  t[116] = " equipe(s)";
  t[117] = "Envoyer message";
  t[118] = "Connexion";
  t[119] = "Ping";
  t[120] = "Verif. programme";
  t[121] = "Verif. version";
  t[122] = "Mot de passe";
  t[123] = "Equipes libres ?";
  t[124] = "Reserver equipes";
  t[125] = "Envoi config";
  t[126] = "Envoi carte";
  t[127] = "En attente...";
  t[128] = "Qui joue ?";
  t[129] = "Reception config";
  t[130] = "Reception carte";
  t[131] = "Texture par defaut";
  t[132] = "Actif";
  t[133] = "Inactif";
  t[134] = "Carte aleatoire";
  t[135] = "images/s ";
  t[136] = "tours/s ";
  t[137] = "% calcul ";
  // As a printf format, "% a" would be taken as a floating-point conversion, so this text must not
  // be used as a format string.
  t[138] = "% affichage ";
  t[139] = "Temps calc gradient ";
  t[140] = "Temps mouv. armee ";
  t[141] = "Temps affichage ";
  t[142] = "Temps bascule ";
  t[143] = "Temps autres calculs ";
  t[144] = "Temps global ";
  t[145] = "Affichage normal";
  t[146] = "Gradient 1";
  t[147] = "Gradient 2";
  t[148] = "Gradient 3";
  t[149] = "Gradient 4";
  t[150] = "Gradient 5";
  t[151] = "Gradient 6";
  t[152] = "Taille du maillage";
  t[153] = "Structure du maillage";
  // The "off" text comes first in this pair and in the next two, so "desactivee" belongs to the
  // even id.
  t[154] = "Pause desactivee";
  t[155] = "Pause activee";
  t[156] = "Effets de vagues desactives";
  t[157] = "Effets de vagues actives";
  t[158] = "Capture video desactivee";
  t[159] = "Capture video activee";
  t[160] = "Vainqueur";
  t[161] = "Echec mem fond";
  t[162] = "Echec mem affichage";
  t[163] = "Echec mem maillage";
  t[164] = "Echec mem zone";
  t[165] = "Echec mem armee";
  // The quoted "Equipes" is the menu label from t[9] and must follow it if it is renamed.
  t[166] = "Pas assez d'equipes.\nVous devez choisir au moins 2 equipes dans le menu \"Equipes\".";
  // The pieces join without anything added between them, so each needs its own space at the break:
  // without the one after "des", the text would read "desoptions". The option "-mem n" is typed by
  // the user as it stands and is not translated.
  t[167] = "Pas assez de memoire pour agrandir le niveau.\n"
         "Choisissez un niveau plus petit ou consultez la documentation et essayez des "
         "options de ligne de commande telles que \"-mem n\".";
  t[168] = "Impossible de demarrer le mode graphique";
  t[169] = "Pas de support reseau sur cette plate-forme.\nSeuls Windows et UNIX l'ont.";
  t[170] = "Impossible de se connecter au serveur.\n"
         "Il n'est peut-etre pas bien configure, ou vous etes derriere un pare-feu qui "
         "interdit la connexion.";
  t[171] = "Impossible de communiquer avec le serveur.\nCe ne semble pas etre un serveur Ondrel.";
  // The number has to agree with t[1] and VERSION in this file.
  t[172] = "Versions client/serveur differentes.\n"
         "Le serveur et le client doivent avoir la meme version (la version de ce client est "
         "\"5.6.5\").";
  t[173] = "Une erreur reseau s'est produite.\n"
         "Cela arrive souvent quand la connexion avec le serveur est trop lente ou simplement "
         "perdue.";
  t[174] = "Impossible d'envoyer la carte au serveur.";
  t[175] = "Impossible de recevoir la carte du serveur.";
  t[176] = "Ce serveur est plein et n'accepte pas de nouvelles equipes pour l'instant.";
  t[177] = "Mot de passe incorrect.";
  t[178] = "Un des parametres de configuration est hors limites. Soit il y a un bogue dans le "
         "jeu, soit quelqu'un triche et/ou essaie de pirater quelque chose.";
  t[179] = "Echec de l'initialisation.";
  t[180] = "Pas assez de memoire pour les bitmaps.";
  t[181] = "Pas assez de memoire.";
  t[182] = "Impossible de charger le fichier de donnees. Ondrel est-il bien installe ?";
  t[183] = "Impossible de charger les donnees personnalisees.";
  t[184] = "Impossible d'initialiser les graphismes.";
  t[185] = SUCCESSOR_NOTICE;
  t[186] = "OK";
}

// Passes the id on unchecked, with this file's own table and marker, so a French request does not
// touch the other tables here.
const char *qx_langfr_string(int id) { return qx_lang_lookup(QX_LANGFR_DATA, id, MARKER); }

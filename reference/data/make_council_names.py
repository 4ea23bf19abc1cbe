#!/usr/bin/python3
"""Writes council-names.csv: the council adjective and status word of every territorial unit whose
classifier row does not carry them.

The classifier names a village council by its own adjective ("СОФІЇВСЬКО-БОРЩАГІВСЬКА/С.СОФІЇВСЬКА
БОРЩАГІВКА"), but a city, an urban-type settlement or a city district only by the place's name
("БОЯРКА", "ЧАБАНИ"): its council's name ("Боярська міська", "Чабанівська селищна") is formed here,
from the best evidence first:
  1. a group heading that names the unit's council ("... ПІДПОРЯДКОВАНІ ЯЛТИНСЬКІЙ МІСЬКРАДІ");
  2. a district named after the place it is centred on ("БАХЧИСАРАЙСЬКИЙ РАЙОН/М.БАХЧИСАРАЙ");
  3. for a city district, its own adjective ("ЗАЛІЗНИЧНИЙ" gives "Залізнична");
  4. otherwise suffix rules learned from the classifier's 10,000 village councils and their centres
     ("...ІВКА" -> "...ІВСЬКА"), with combining forms for names of two words ("НОВА КАХОВКА" ->
     "Новокаховська");
  5. CORRECTIONS below, checked by hand, win over all of these.
A city's or town's council is named after the place itself, as the classifier names the place: a
heading or a district whose adjective shares no stem with the place's name (a heading that keeps the
city's old name, "КОМСОМОЛЬСЬКІЙ МІСЬКРАДІ" over Горішні Плавні; a district centred, by the
classifier, on a town of another name, "КОЗЕЛЕЦЬКИЙ РАЙОН/М.ОСТЕР") is no evidence for it, and the
run stops on any such council whose name still shares no stem with its place.
It also names the councils that the classifier's settlements need but that it gives only as a group
heading ("НАСЕЛЕНІ ПУНКТИ, ПІДПОРЯДКОВАНІ ЛАДИЖИНСЬКІЙ МІСЬКРАДІ") or not at all.

The classifier names a village council itself, and a few of those names would print garbled: a
masculine adjective ("БОЛТИШКІВСЬКИЙ", whose genitive the documents form as "Болтишківськиої"), a
letter pair that Ukrainian does not write ("АНТОНІВИІВСЬКА"), or a slip in the stem of the centre's
name ("ВИЛИКОЗЛІЇВСЬКА/С.ВЕЛИКИЙ ЗЛІЇВ"). Every village council is tested for these (garbled_reason);
a masculine adjective takes its feminine form, the others the form in CORRECTIONS, or stay as the
classifier writes them where CLASSIFIER_RIGHT says why; the run stops on a row that neither decides.
The mended councils are written to council-names.csv too, as "сільська", and take its name.

Run it from anywhere after the classifier changes: /usr/bin/python3 reference/data/make_council_names.py
"""

import collections
import csv
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# Council adjectives checked by hand where the evidence above gives a wrong or doubtful form.
CORRECTIONS = {
    "0111200000": "КЕРЧЕНСЬКА",
    "0111745200": "НОВОСВІТСЬКА",
    "0111946200": "ГАСПРИНСЬКА",
    "0111946800": "ГУРЗУФСЬКА",
    "0111948100": "МАСАНДРІВСЬКА",
    "0111970200": "АЛУПКИНСЬКА",
    "0120755300": "ЗУЙСЬКА",
    "0121610400": "СТАРОКРИМСЬКА",
    "1412365600": "СТАРОКРИМСЬКА",
    "1420911000": "ЧАСОВОЯРСЬКА",
    "1423955500": "ЯЛТИНСЬКА",
    "1424555400": "НОВОСВІТСЬКА",
    "3222410600": "ВИШНЕВА",
    "3222457400": "ЧАБАНІВСЬКА",
    "3510166900": "НОВЕНСЬКА",
    "4412500000": "РУБІЖАНСЬКА",
    "4610160300": "ВИННИКІВСЬКА",
    "4620655300": "КРАСНЕНСЬКА",
    "4620910400": "КОМАРНІВСЬКА",
    "4621555600": "ЖУРАВНЕНСЬКА",
    "5110100000": "ОДЕСЬКА",
    "5110345300": "ЗАТОКІВСЬКА",
    "5125255400": "ЗАТИШАНСЬКА",
    "5920610300": "ВОРОЖБЯНСЬКА",
    "6525455300": "АСКАНІЯ-НОВА",
    "1411245900": "ПІВДЕННА",
    "6325111000": "ПІВДЕННА",
    "7310100000": "ЧЕРНІВЕЦЬКА",
    "7410700000": "ПРИЛУЦЬКА",
    "8536965300": "КАЧИНСЬКА",
    "5310200000": "ГОРІШНЬОПЛАВНІВСЬКА",
    # village councils whose classifier name has a slip in its centre's name (garbled_reason, or
    # seen beside those)
    "0520280100": "АНТОНІВСЬКА",
    "6125885400": "МАТВІЇВСЬКА",
    "1420386900": "ОЧЕРЕТИНСЬКА",
    "4423181200": "ГРЕЧИШКИНСЬКА",
    "5124785000": "МАЛОЯРОСЛАВЕЦЬКА ДРУГА",
    "5620884900": "КАНОНИЦЬКА",
    "5920384000": "КАРДАШІВСЬКА",
    "6125085700": "МШАНЕЦЬКА",
    "7421487000": "ПЕКУРІВСЬКА",
    "7422080200": "ОЛЕКСІЇВЩИНСЬКА",
    "7423687000": "МИХАЛЬЧИНО-СЛОБІДСЬКА",
    "7424480800": "ВЕЛИКОЗЛІЇВСЬКА",
    "7424487200": "ПЕТРУШІВСЬКА",
    "7424981500": "ВЕЛИКОУСТІВСЬКА",
    "7425887500": "СТАРОБОРОВИЦЬКА",
    # councils of settlements whose council row the classifier lacks
    "1411390000": "МИРНОГРАДСЬКА",
    "2110290000": "БЕРЕГІВСЬКА",
    "5110890100": "БУРЛАЧОБАЛКІВСЬКА",
    "5110890300": "МАЛОДОЛИНСЬКА",
    # the two cities with special status, as councils
    "8000000000": "КИЇВСЬКА",
    "8500000000": "СЕВАСТОПОЛЬСЬКА",
}
# Village councils that garbled_reason questions but whose classifier name is right.
CLASSIFIER_RIGHT = {
    "1223881000": "Брагинівська: the village is Брагинівка; the classifier's settlement row misspells it",
    "1420983900": "Калінінська: the council keeps the name of Калинівка before its renaming (Калініне)",
    "1421583000": "Калінінська: the council keeps the name of Калинове before its renaming (Калініне)",
    "1422482700": "Іллічівська: the council keeps the name of Іллінівка before its renaming (Іллічівка)",
    "2324882800": "Коларівська: the council keeps the name of Болгарка before its renaming (Коларівка)",
    "4824283800": "Радсадівська: the council keeps the name of Радісний Сад before its renaming (Радсад)",
    "5125486000": "Червонокутська: the council keeps the name of Чорний Кут before its renaming (Червоний Кут)",
}

# Status words of those councils that the code alone does not tell.
STATUS = {"1411390000": "міська", "2110290000": "міська", "5110890100": "сільська", "5110890300": "сільська",
          "8000000000": "міська", "8500000000": "міська"}

HEADING_COUNCIL = re.compile(r"ПІДПОР[А-Я]*ДКОВАНІ ([А-ЯІЇЄҐ'\-]+) (МІСЬКРАДІ|СЕЛИЩНІЙ РАДІ|СЕЛИЩРАДІ|МІСЬКІЙ РАДІ)")
DISTRICT = re.compile(r"^(.+) РАЙОН/(?:М\.|М |СМТ\.|СМТ |С\.)(.+)$")
VILLAGE_COUNCIL = re.compile(r"^([^/]+)/(?:С\.|С-ЩЕ |С )(.+)$")


def read_classifier():
    with open(os.path.join(HERE, "KOATUU.csv"), encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    return [tuple(r) for r in rows[1:]]


def is_heading(row):
    return row[1] == "" and "/" not in row[2]


def feminine(adjective):
    """СЬКИЙ -> СЬКА, СЬКЕ -> СЬКА, ІЙ (soft) -> Я; a dative СЬКІЙ -> СЬКА."""
    for end, repl in (("ИЙ", "А"), ("ІЙ", "А"), ("Е", "А"), ("Є", "Я"), ("І", "А")):
        if adjective.endswith(end):
            return adjective[: -len(end)] + repl
    return adjective


# Letters that alternate within a stem ("ЛУГИ" and "ЛУЗЬКА", "ГОРА" and "ГІРСЬКА"): a stem is
# compared with them taken as one.
STEM_LETTERS = str.maketrans({c: "А" for c in "АОУЕИІЇЄЯЮЙ"} | {"Ж": "Г", "З": "Г", "Ч": "К", "Ц": "К", "Ш": "Х", "С": "Х"})


def stem_skeleton(word):
    return word.replace("'", "").replace("Ь", "").translate(STEM_LETTERS)


def name_words(text):
    return [w for w in re.split(r"[ \-]", re.sub(r"\(.*", "", text)) if w]


def shares_stem(adjective, place):
    """True when a word of the adjective (or the adjective written as one word) begins as a word
    of the place's name does, three letters at least, up to alternating letters."""
    adjectives = [stem_skeleton(w) for w in name_words(adjective)] + [stem_skeleton(re.sub(r"[ \-]", "", adjective))]
    for word in name_words(place):
        p = stem_skeleton(word)
        if any(common_prefix(a, p) >= min(3, len(p)) for a in adjectives):
            return True
    return False


# A letter pair that Ukrainian does not write ("АНТОНІВИІВСЬКА").
FOREIGN_PAIR = re.compile(r"ИІ|ІИ|ІІ|ИИ|ЇЇ|ЇІ|ЬЬ|ЙЙ|ЬЙ|ЙЬ|[АЕЄИІЇОУЮЯ]Ь|[ЫЭЪЁ]")


def edit_distance(a, b):
    prev = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        cur = [i]
        for j, cb in enumerate(b, 1):
            cur.append(min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (ca != cb)))
        prev = cur
    return prev[-1]


def garbled_reason(adjective, centres, settlements):
    """Why a village council's classifier adjective would print garbled, or None. centres: the
    centre's name as the council row and as its first settlement give it; settlements: the names of
    all its settlements."""
    if any(not w.endswith(("А", "Я")) for w in adjective.split(" ")):
        return "masculine"
    if FOREIGN_PAIR.search(adjective):
        return "foreign letters"

    def first_word(name):
        return name_words(name)[0] if name_words(name) else ""

    # The adjective begins as the stem of one of its settlements' names (the last syllable, which
    # alternates, left out): it is named after that one.
    for name in [*centres, *settlements]:
        w = first_word(name)
        if len(w) - 3 >= 3 and adjective[: len(w) - 4] == w[:-4]:
            return None
    # Otherwise, a stem within a letter or two of the centre's is a slip in it.
    for name in centres:
        stem = first_word(name)[:-3]
        if len(stem) >= 3:
            d = min(edit_distance(adjective[: len(stem) + k], stem) for k in range(-2, 3))
            if d <= (1 if len(stem) < 5 else 2):
                return "a slip in the centre's name"
    return None


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


class Rules:
    """Suffix rules place name -> council adjective, learned from pairs of the classifier."""

    def __init__(self, pairs):
        self.rules = collections.defaultdict(collections.Counter)
        self.combining = collections.defaultdict(collections.Counter)
        for name, adjective in pairs:
            if " " not in name and "-" not in name:
                p = common_prefix(name, adjective)
                if p >= 2:
                    for context in range(4):
                        if p - context < 1:
                            break
                        self.rules[name[p - context:]][(len(name) - p, adjective[p:])] += 1
        for name, adjective in pairs:
            words = name.split(" ")
            if len(words) == 2 and " " not in adjective and "-" not in adjective:
                first = words[0]
                for i in range(max(2, len(first) - 2), len(adjective)):
                    if adjective[i] in "ОЕЄ":
                        self.combining[first][adjective[: i + 1]] += 1
                        break

    def word(self, w):
        for i in range(len(w)):
            found = self.rules.get(w[i:])
            if found and sum(found.values()) >= 2:
                (cut, ending), _ = found.most_common(1)[0]
                return w[: len(w) - cut] + ending
        return None

    def leading(self, w):
        known = self.combining.get(w)
        if known:
            return known.most_common(1)[0][0]
        for end in ("ИЙ", "ІЙ", "А", "Я", "Е", "Є", "І"):
            if w.endswith(end):
                stem = w[: -len(end)]
                soft = end in ("ІЙ", "Я", "Є")
                return stem + ("ЬО" if soft else "О")
        return w + "О"

    def name(self, place):
        words = place.split(" ")
        if len(words) > 1:
            last = self.name(words[-1])
            return "".join(self.leading(w) for w in words[:-1]) + last if last else None
        parts = place.split("-")
        if len(parts) > 1:
            if re.search(r"(СЬК|ЦЬК|ЗЬК)(ИЙ|А|Е|І)$", parts[-1]):
                return "-".join(parts[:-1] + [feminine(parts[-1])])
            last = self.word(parts[-1])
            return "-".join(parts[:-1] + [last]) if last else None
        return self.word(place)


def main():
    rows = read_classifier()
    by_code = {r[0]: r for r in rows}

    pairs = []
    for te, np, nu in rows:
        m = VILLAGE_COUNCIL.match(nu)
        if m and te[8:] == "00":
            pairs.append((m.group(2), m.group(1)))
        m = DISTRICT.match(nu)
        if m and te[5:] == "00000":
            pairs.append((m.group(2), feminine(m.group(1))))
    rules = Rules(pairs)

    # Councils named by group headings: the unit above the heading, or the heading itself where
    # settlements hang under it.
    heading_names = collections.defaultdict(set)
    for te, np, nu in rows:
        m = HEADING_COUNCIL.search(nu)
        if m and te[8:] == "00" and te[2] == "1":
            heading_names[te[:5] + "00000"].add(feminine(m.group(1)))

    district_centres = {}
    for te, np, nu in rows:
        m = DISTRICT.match(nu)
        if m and te[5:] == "00000":
            district_centres[te] = (m.group(2), feminine(m.group(1)))

    out = []

    def add(te, adjective, status, place=None):
        adjective = CORRECTIONS.get(te, adjective)
        if not adjective:
            raise SystemExit(f"no council name for {te} {by_code.get(te)}")
        if place and not shares_stem(adjective, place):
            raise SystemExit(f"the council {adjective} of {te} {place} is not named after its place")
        out.append((te, adjective, STATUS.get(te, status)))

    questioned = set()
    settlements = collections.defaultdict(list)
    for te, np, nu in rows:
        if te[8:] != "00":
            settlements[te[:8] + "00"].append(nu)

    settlement_councils = {te[:8] + "00" for te, _, _ in rows if te[8:] != "00"}
    for te, np, nu in rows:
        level2 = te[5:] == "00000" and te[3:5] != "00" and te[2:5] != "000"
        level3 = te[8:] == "00" and te[6:8] != "00"
        if level2 and te[2] == "1":
            names = {n for n in heading_names.get(te, set()) if shares_stem(n, nu)}
            adjective = next(iter(names)) if len(names) == 1 else None
            if not adjective:
                for code, (centre, district) in district_centres.items():
                    if centre == nu and code[:2] == te[:2] and shares_stem(district, nu):
                        adjective = district
            add(te, adjective or rules.name(nu), "міська", nu)
        elif level3 and VILLAGE_COUNCIL.match(nu):
            adjective, centre = VILLAGE_COUNCIL.match(nu).groups()
            own = settlements.get(te, [])
            reason = garbled_reason(adjective, [centre, *own[:1]], own)
            if reason:
                questioned.add(te)
            if te in CORRECTIONS:
                add(te, None, "сільська")
            elif reason == "masculine":
                add(te, " ".join(feminine(w) for w in adjective.split(" ")), "сільська")
            elif reason and te not in CLASSIFIER_RIGHT:
                raise SystemExit(f"check by hand the council {te} {nu} ({reason}): CORRECTIONS or CLASSIFIER_RIGHT")
        elif level3 and not is_heading((te, np, nu)) and "/" not in nu:
            if np == "Р":
                add(te, feminine(nu), "районна", nu)
                continue
            centre, district = district_centres.get(te[:5] + "00000", (None, None))
            adjective = district if centre == nu and shares_stem(district, nu) else rules.name(nu)
            add(te, adjective, "міська" if np == "М" else "селищна", nu)
        elif te[8:] == "00" and te[5:8] != "000" and is_heading((te, np, nu)) and te in settlement_councils:
            m = HEADING_COUNCIL.search(nu)
            add(te, feminine(m.group(1)) if m else None, "міська")
    for te in sorted(settlement_councils):
        if te not in by_code:
            add(te, None, None)
    for te in ("8000000000", "8500000000"):
        add(te, None, None)

    # A hand-checked entry that no row needs any more is stale: the classifier changed under it.
    stale = (set(CLASSIFIER_RIGHT) - questioned) | (set(CORRECTIONS) - {te for te, _, _ in out})
    if stale:
        raise SystemExit(f"hand-checked entries that no council needs: {sorted(stale)}")
    out.sort()
    with open(os.path.join(HERE, "council-names.csv"), "w", encoding="utf-8", newline="") as f:
        f.write("TE;NAME;STATUS\n")
        for te, adjective, status in out:
            f.write(f"{te};{adjective};{status}\n")
    print(f"{len(out)} councils")


if __name__ == "__main__":
    main()

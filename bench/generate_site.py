#!/usr/bin/env python3
"""Writes a deterministic site of N pages for the benchmarks.

Pages spread over two levels of directories (dNN/eNN/pageNNNNNN.htm, the start page
index.htm at the top). Each page has a title, paragraphs, styled text, a list, a
small table, named anchors and about LINKS links to other pages, in every form the
converter resolves: plain names, #anchor, page#anchor, ./ and ../ paths, mixed
letter case. The same seed always gives the same site.
"""
import argparse
import os
import random

DIRS_PER_LEVEL = 10


def page_dir(index):
    return "d%02d/e%02d" % (index % DIRS_PER_LEVEL, (index // DIRS_PER_LEVEL) % DIRS_PER_LEVEL)


def page_name(index):
    return "page%06d.htm" % index


def mixed_case(name, rng):
    return name.upper() if rng.random() < 0.3 else name


def relative_link(source, target, rng):
    """A link from page `source` to page `target` (both in nested directories)."""
    name = mixed_case(page_name(target), rng)
    if page_dir(source) == page_dir(target):
        return ("./" + name) if rng.random() < 0.5 else name
    return "../../" + page_dir(target) + "/" + name


def page_text(index, pages, links, rng, from_top=False):
    out = []
    out.append("<html><head><title>Page %d of the benchmark site</title></head>\n<body>\n" % index)
    out.append('<h2>Section %d</h2>\n<a name="top%d">Top</a>\n' % (index, index))
    for paragraph in range(3):
        out.append("<p>This is paragraph %d of page %d, with <b>bold</b>, <i>italic</i> and "
                   "<tt>typewriter</tt> text; it carries reserved characters such as [brackets], "
                   "(parentheses), a colon: and entities like &amp; and &lt;.\n" % (paragraph, index))
    out.append("<ul>\n<li>first item\n<li>second item\n</ul>\n")
    out.append("<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>\n")
    for link in range(links):
        target = rng.randrange(pages)
        kind = rng.random()
        if from_top:
            href = page_dir(target) + "/" + page_name(target)
        elif kind < 0.1:
            href = "#top%d" % index
        elif kind < 0.2:
            href = relative_link(index, target, rng) + "#top%d" % target
        else:
            href = relative_link(index, target, rng)
        out.append('<a href="%s">link %d</a>\n' % (href, link))
    out.append('<a name="end%d">End</a>\n</body></html>\n' % index)
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pages", type=int, required=True)
    parser.add_argument("--links", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    for index in range(args.pages):
        directory = os.path.join(args.out, page_dir(index))
        os.makedirs(directory, exist_ok=True)
        with open(os.path.join(directory, page_name(index)), "w") as page:
            page.write(page_text(index, args.pages, args.links, rng))
    # The start page links to every page, so the whole site is converted.
    with open(os.path.join(args.out, "index.htm"), "w") as start:
        start.write("<html><title>Benchmark site</title><body>\n")
        for index in range(args.pages):
            start.write('<a href="%s/%s">page %d</a>\n' % (page_dir(index), page_name(index), index))
        start.write("</body></html>\n")


if __name__ == "__main__":
    main()
